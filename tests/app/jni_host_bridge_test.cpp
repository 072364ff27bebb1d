// The JNI host bridge on a real JVM started through the invocation API: the text arrives in
// the host activity's openURL unchanged, and a failed lookup sends nothing and leaves no
// pending exception. One JVM per process, so every JVM test lives in this program.
#include "app/jni_host_bridge.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <set>
#include <string>
#include <thread>

namespace parlour {
namespace {

constexpr const char* kHost = "parlour/test/HostActivity";

// The one JVM of this process, created on first use on the calling (main) thread.
JavaVM* test_vm() {
    static JavaVM* vm = [] {
        // -Xcheck:jni: the JVM itself checks every JNI call the bridge makes.
        JavaVMOption options[2];
        options[0].optionString = const_cast<char*>(PARLOUR_TEST_CLASS_PATH);
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* made = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&made, &env, &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        return made;
    }();
    return vm;
}

struct JniBridge : ::testing::Test {
    JNIEnv* env = nullptr;
    void SetUp() override {
        JavaVM* vm = test_vm();
        ASSERT_NE(vm, nullptr) << "JVM could not be started";
        void* e = nullptr;
        ASSERT_EQ(vm->GetEnv(&e, JNI_VERSION_1_6), JNI_OK);
        env = static_cast<JNIEnv*>(e);
        set_int(kHost, "calls", 0);
        set_int("parlour/test/SilentActivity", "calls", 0);
        set_int("parlour/test/ThrowingActivity", "calls", 0);
    }

    jclass find(const char* cls) {
        jclass c = env->FindClass(cls);
        EXPECT_NE(c, nullptr) << cls;
        return c;
    }
    int get_int(const char* cls, const char* field) {
        jclass c = find(cls);
        jint v = env->GetStaticIntField(c, env->GetStaticFieldID(c, field, "I"));
        env->DeleteLocalRef(c);
        return v;
    }
    void set_int(const char* cls, const char* field, int v) {
        jclass c = find(cls);
        env->SetStaticIntField(c, env->GetStaticFieldID(c, field, "I"), v);
        env->DeleteLocalRef(c);
    }
    // HostActivity.lastUrl as UTF-16.
    std::u16string last_url() {
        jclass c = find(kHost);
        auto s = static_cast<jstring>(env->GetStaticObjectField(
            c, env->GetStaticFieldID(c, "lastUrl", "Ljava/lang/String;")));
        std::u16string out;
        if (s) {
            const jchar* chars = env->GetStringChars(s, nullptr);
            out.assign(reinterpret_cast<const char16_t*>(chars),
                       static_cast<std::size_t>(env->GetStringLength(s)));
            env->ReleaseStringChars(s, chars);
            env->DeleteLocalRef(s);
        }
        env->DeleteLocalRef(c);
        return out;
    }
};

TEST_F(JniBridge, HandsTheTextToOpenUrlUnchanged) {
    struct Case {
        std::string text;
        std::u16string received;
    };
    const Case cases[] = {
        {"Chartboost_othergames", u"Chartboost_othergames"},
        {"ca-app-pub-0000000000000000/0000000000", u"ca-app-pub-0000000000000000/0000000000"},
        {"", u""},
        {"caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8e\xa9", u"caf\u00e9 \u2713 \U0001F3A9"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        // Malformed bytes arrive as replacement characters instead of breaking the call.
        {"x\xff\xc0\xafy\xed\xa0\x80", u"x\uFFFD\uFFFD\uFFFDy\uFFFD\uFFFD\uFFFD"},
    };
    JniHostBridge bridge(env, kHost);
    int calls = 0;
    for (const Case& c : cases) {
        bridge.open_url(c.text);
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_EQ(get_int(kHost, "calls"), ++calls);
        EXPECT_EQ(last_url(), c.received) << c.text;
    }
}

TEST_F(JniBridge, FailedLookupSendsNothingAndLeavesNoPendingException) {
    const char* classes[] = {
        "parlour/test/NoSuchActivity",  // no such class
        "parlour.test.HostActivity",    // not the JNI form of the name
        "parlour/test/SilentActivity",  // openURL exists, but not openURL(String)
        "",
    };
    for (const char* cls : classes) {
        JniHostBridge bridge(env, cls);
        bridge.open_url("Chartboost_othergames");
        EXPECT_FALSE(env->ExceptionCheck()) << cls;
        // The next native call works as usual.
        JniHostBridge(env, kHost).open_url("after");
        EXPECT_FALSE(env->ExceptionCheck()) << cls;
        EXPECT_EQ(last_url(), u"after");
    }
    EXPECT_EQ(get_int(kHost, "calls"), 4);
    EXPECT_EQ(get_int("parlour/test/SilentActivity", "calls"), 0);
}

TEST_F(JniBridge, AnExceptionThrownByTheHostDoesNotStayPending) {
    JniHostBridge bridge(env, "parlour/test/ThrowingActivity");
    bridge.open_url("Chartboost_othergames");
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(get_int("parlour/test/ThrowingActivity", "calls"), 1);
}

// An env that forwards to the real one and keeps the local references that FindClass and
// NewString hand out until DeleteLocalRef gives them back.
struct CountingEnv {
    static inline JNIEnv* real = nullptr;
    static inline std::set<jobject> live;
    static inline int made = 0;
    JNINativeInterface_ table{};
    JNIEnv wrapped{};

    explicit CountingEnv(JNIEnv* env) {
        real = env;
        live.clear();
        made = 0;
        table = *env->functions;
        table.FindClass = [](JNIEnv*, const char* name) -> jclass {
            jclass c = real->FindClass(name);
            if (c) live.insert(c), ++made;
            return c;
        };
        table.NewString = [](JNIEnv*, const jchar* chars, jsize n) -> jstring {
            jstring s = real->NewString(chars, n);
            if (s) live.insert(s), ++made;
            return s;
        };
        table.DeleteLocalRef = [](JNIEnv*, jobject ref) {
            live.erase(ref);
            real->DeleteLocalRef(ref);
        };
        // The JVM checks that each call comes with its thread's own env: forward the rest.
        table.GetStaticMethodID = [](JNIEnv*, jclass c, const char* name, const char* sig) {
            return real->GetStaticMethodID(c, name, sig);
        };
        table.ExceptionCheck = [](JNIEnv*) { return real->ExceptionCheck(); };
        table.ExceptionClear = [](JNIEnv*) { real->ExceptionClear(); };
        table.CallStaticVoidMethodV = [](JNIEnv*, jclass c, jmethodID m, va_list args) {
            real->CallStaticVoidMethodV(c, m, args);
        };
        wrapped.functions = &table;
    }
};

TEST_F(JniBridge, ReleasesItsLocalReferences) {
    struct Case {
        const char* cls;
        int made;  // references handed out over two calls: the class, and the string if sent
    };
    const Case cases[] = {{kHost, 4},
                          {"parlour/test/ThrowingActivity", 4},
                          {"parlour/test/SilentActivity", 2},
                          {"parlour/test/NoSuchActivity", 0}};
    for (const Case& c : cases) {
        CountingEnv counting(env);
        JniHostBridge bridge(&counting.wrapped, c.cls);
        bridge.open_url("Chartboost_othergames");
        bridge.open_url("again");
        EXPECT_EQ(CountingEnv::made, c.made) << c.cls;
        EXPECT_TRUE(CountingEnv::live.empty()) << c.cls;
        EXPECT_FALSE(env->ExceptionCheck()) << c.cls;
    }
}

TEST_F(JniBridge, ThroughTheVmOnTheCallingThread) {
    JniHostBridge bridge(test_vm(), kHost);
    bridge.open_url("from the main thread");
    EXPECT_EQ(last_url(), u"from the main thread");

    // A thread that was never attached has no JNIEnv: nothing is sent, nothing breaks.
    std::thread([&bridge] { bridge.open_url("from a stray thread"); }).join();
    EXPECT_EQ(get_int(kHost, "calls"), 1);
    EXPECT_EQ(last_url(), u"from the main thread");
}

}  // namespace
}  // namespace parlour
