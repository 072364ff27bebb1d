// JniHostBridge: looks up the host activity's static openURL(String), calls it with a new Java
// string and releases the local references; a failed lookup sends nothing and leaves no
// pending exception behind.
#include "app/jni_host_bridge.h"

#include <climits>
#include <cstdint>
#include <utility>

namespace parlour {

namespace {

constexpr const char* kMethodName = "openURL";
constexpr const char* kMethodSignature = "(Ljava/lang/String;)V";
constexpr char16_t kReplacement = 0xFFFD;

// Clears a pending Java exception; true when there was one.
bool clear_pending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

JniHostBridge::JniHostBridge(JNIEnv* env, std::string activity_class)
    : env_(env), activity_class_(std::move(activity_class)) {}

JniHostBridge::JniHostBridge(JavaVM* vm, std::string activity_class)
    : vm_(vm), activity_class_(std::move(activity_class)) {}

JNIEnv* JniHostBridge::current_env() const {
    if (env_) return env_;
    if (!vm_) return nullptr;
    void* env = nullptr;
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

std::u16string JniHostBridge::to_utf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        std::uint32_t cp = 0;
        std::size_t len = 0;
        std::uint32_t min = 0;
        if (b < 0x80) {
            cp = b, len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1Fu, len = 2, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0Fu, len = 3, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07u, len = 4, min = 0x10000;
        }
        bool ok = len != 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (s[i + k] & 0x3Fu);
        }
        // Overlong forms, surrogate code points and values beyond U+10FFFF are malformed.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

void JniHostBridge::open_url(const std::string& text) {
    JNIEnv* env = current_env();
    if (!env) return;
    jclass activity = env->FindClass(activity_class_.c_str());
    if (!activity) {
        clear_pending(env);
        return;
    }
    jmethodID method = env->GetStaticMethodID(activity, kMethodName, kMethodSignature);
    if (!method) {
        clear_pending(env);
        env->DeleteLocalRef(activity);
        return;
    }
    const std::u16string chars = to_utf16(text);
    if (chars.size() > static_cast<std::size_t>(INT_MAX)) {
        env->DeleteLocalRef(activity);
        return;
    }
    jstring message = env->NewString(reinterpret_cast<const jchar*>(chars.data()),
                                     static_cast<jsize>(chars.size()));
    if (!message) {
        clear_pending(env);
        env->DeleteLocalRef(activity);
        return;
    }
    env->CallStaticVoidMethod(activity, method, message);
    // Whatever the host does with the text is its own affair; an exception it throws must not
    // stay pending in the game's thread.
    clear_pending(env);
    env->DeleteLocalRef(message);
    env->DeleteLocalRef(activity);
}

}  // namespace parlour
