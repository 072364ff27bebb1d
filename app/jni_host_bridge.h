// JniHostBridge: the host message bridge of phone hosts. open_url hands the text to the static
// method "openURL" (one String, no result) of the host activity class through the Java native
// interface. When the class or the method cannot be found nothing is sent and the pending Java
// exception is cleared, so the next native call does not abort the virtual machine.
#pragma once

#include <jni.h>

#include <string>

#include "engine/services.h"

namespace parlour {

class JniHostBridge : public engine::HostMessages {
  public:
    // activity_class: the host activity's class in JNI form ("org/example/AppActivity").
    // Calls are made on env's thread.
    JniHostBridge(JNIEnv* env, std::string activity_class);
    // Calls are made through the JNIEnv of the calling thread, which must be attached to vm.
    JniHostBridge(JavaVM* vm, std::string activity_class);

    void open_url(const std::string& text) override;

    // The text as Java UTF-16; malformed UTF-8 bytes become U+FFFD.
    static std::u16string to_utf16(const std::string& text);

  private:
    JNIEnv* current_env() const;

    JNIEnv* env_ = nullptr;
    JavaVM* vm_ = nullptr;
    std::string activity_class_;
};

}  // namespace parlour
