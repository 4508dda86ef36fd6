#pragma once

#include <cstdint>

namespace game {

// The tutorial's steps: the value of `tip_Index` while each waits, and the
// tip panel shown for it. What leads from one to the next is GuideMgr's.
namespace GuideStep {

inline constexpr int32_t OpenSandbox = 0;
// A tip panel alone, closed by its own button.
inline constexpr int32_t ReadWelcome = 1;
inline constexpr int32_t OpenPaperPage = 2;
inline constexpr int32_t ChoosePaper = 3;
inline constexpr int32_t ClosePickerForPaper = 4;
inline constexpr int32_t PlacePaper = 5;
inline constexpr int32_t ReopenSandbox = 6;
inline constexpr int32_t OpenAlliesPage = 7;
inline constexpr int32_t ChooseAlly = 8;
inline constexpr int32_t ClosePickerForAlly = 9;
inline constexpr int32_t PlaceAlly = 10;
inline constexpr int32_t TakeMainGun = 11;
// The last: a main-gun shot completes the tutorial; it stays the step until
// the practice fight ends.
inline constexpr int32_t ShootMainGun = 12;
// After the closing toast.
inline constexpr int32_t Done = -1;

}  // namespace GuideStep

}  // namespace game
