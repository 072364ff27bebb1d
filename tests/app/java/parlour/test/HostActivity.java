// Test stand-ins for the host activity that the JNI host bridge calls.
package parlour.test;

/** Records every text its openURL receives. */
public class HostActivity {
    public static String lastUrl;
    public static int calls;

    public static void openURL(String url) {
        lastUrl = url;
        calls++;
    }
}

/** Has an openURL, but not one that takes a String. */
class SilentActivity {
    public static int calls;

    public static void openURL(int code) {
        calls++;
    }
}

/** Its openURL fails with an exception. */
class ThrowingActivity {
    public static int calls;

    public static void openURL(String url) {
        calls++;
        throw new IllegalStateException(url);
    }
}
