#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RowLayout.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::RectTransform;

// A row of four 50-wide slots, 100 apart, each at its own height.
class RowLayoutTest : public testing_support::UiTest {
protected:
    RowLayoutTest() {
        RectTransform& row = Panel("Row", {0.0f, 0.0f}, {600.0f, 100.0f});
        row.gameObject().addComponent<engine::RowLayout>().spacing = 100.0f;
        for (size_t i = 0; i < slots.size(); ++i) {
            slots[i] = &Panel("Slot" + std::to_string(i), {0.0f, 0.0f}, {50.0f, 50.0f}, &row);
            slots[i]->setAnchoredPosition({0.0f, static_cast<float>(i)});
        }
    }

    // The x of each slot; a hidden one keeps where it was.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const RectTransform* slot : slots) {
            xs.push_back(slot->anchoredPosition().x);
        }
        return xs;
    }

    std::array<RectTransform*, 4> slots{};
};

TEST_F(RowLayoutTest, ShownChildrenCloseUpAroundTheMiddleAndKeepTheirHeight) {
    slots[1]->gameObject().setActive(false);
    Step();
    EXPECT_EQ(Xs(), (std::vector<float>{-100.0f, 0.0f, 0.0f, 100.0f}));
    EXPECT_EQ(slots[3]->anchoredPosition().y, 3.0f);

    // Shown again (later in the game): the row makes room for it.
    slots[1]->gameObject().setActive(true);
    Step();
    EXPECT_EQ(Xs(), (std::vector<float>{-150.0f, -50.0f, 50.0f, 150.0f}));
}

}  // namespace
