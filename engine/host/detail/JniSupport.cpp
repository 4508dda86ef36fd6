/*
 * Holds what the JNI code shares: a JNIEnv for the calling thread, the clearing and logging of
 * Java exceptions, and string conversion. Strings pass through single code points between UTF-8
 * and Java's UTF-16, and malformed input becomes U+FFFD instead of failing the conversion. The
 * parts lean on each other: newString reports failure through clearException, which describes an
 * exception by way of toUtf8.
 */
#include "engine/host/detail/JniSupport.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/host/detail/JniLocalFrame.h"

namespace engine::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Detaches, when its thread ends, a thread that environment() attached: the
// JVM must not keep a dead thread.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
// Its destructor runs on the thread that is ending, the only one that can detach itself. On a
// thread attached by other means vm stays null and nothing is detached.
thread_local ThreadAttachment attachment;

// U+20AC takes the three-byte branch: 0xE0 | 0x2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // For U+1F600 this leaves 0xF600: the high ten bits, 0x3D, give D83D and the low ten,
        // 0x200, give DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

// Decodes one code point at `i` and moves past it; a malformed, overlong or
// surrogate sequence gives U+FFFD and moves past its first byte only.
char32_t decodeUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    char32_t c = 0;
    // The smallest code point that needs this length. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // Must come before the continuation bytes are read, as the text may end in the middle of a
    // sequence.
    if (i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Only the lead byte is skipped, since the byte that broke the sequence may start a
            // character: E2 41 42 gives U+FFFD, then "A" and "B".
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return c;
}

// Expects no exception pending. toString is Java code that may itself throw or answer null, so
// both cases end in a fixed text.
std::string describe(JNIEnv* env, jthrowable error) {
    jclass type = env->GetObjectClass(error);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (!toString) {
        env->ExceptionClear();
        return "an exception that cannot be described";
    }
    auto text = static_cast<jstring>(env->CallObjectMethod(error, toString));
    if (env->ExceptionCheck() || !text) {
        env->ExceptionClear();
        return "an exception that cannot be described";
    }
    return toUtf8(env, text);
}

}  // namespace

JNIEnv* environment(JavaVM* vm) {
    // A JNIEnv belongs to one thread, so it is asked for on each use and not stored.
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    if (state == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        // Reached only when this function did the attaching, so threads that Java started are not
        // detached by us.
        attachment.vm = vm;
        return static_cast<JNIEnv*>(env);
    }
    Log::error("host bridge: this thread cannot be attached to the Java VM (" +
               std::to_string(state) + ")");
    return nullptr;
}

bool clearException(JNIEnv* env, std::string_view context) {
    jthrowable error = env->ExceptionOccurred();
    if (!error) {
        return false;
    }
    // Must precede describe, which calls into Java. `error` was made outside the frame below, so
    // it survives the pop and is deleted separately.
    env->ExceptionClear();
    std::string description;
    {
        JniLocalFrame frame(env, 4);
        description = frame ? describe(env, error) : "an exception (out of memory describing it)";
        // Clears the OutOfMemoryError that a failed frame leaves behind.
        env->ExceptionClear();
    }
    env->DeleteLocalRef(error);
    Log::error(std::string(context) + ": " + description);
    return true;
}

jstring newString(JNIEnv* env, std::string_view utf8) {
    std::u16string utf16;
    // Enough for any input: a UTF-8 byte yields at most one UTF-16 unit, and four bytes yield two.
    utf16.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // decodeUtf8 moves i on by at least one byte, even on bad input, so the loop ends.
        appendUtf16(utf16, decodeUtf8(utf8, i));
    }
    jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                  static_cast<jsize>(utf16.size()));
    if (!text) {
        clearException(env, "host bridge: a string for Java could not be made");
    }
    return text;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra ++i skips the low half.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace engine::jni
