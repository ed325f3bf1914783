#ifndef TESTHOME_H
#define TESTHOME_H

#include <string>

// The folders of one run of one test program, made new when the program starts and
// removed when it ends: its home and, in it, the configuration, data, cache and
// runtime folders that the desktop's variables name (HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_CACHE_HOME, XDG_RUNTIME_DIR). Settings, recordings and the
// recordings index all live there, so two test programs running at once, or two runs
// of one, never share a file, and a test starts from an empty home without removing
// anything it did not make. The programs a test starts inherit the same folders.
// Every test program holds one, made before main() (see testhome.cpp).
class TestHome
{
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

private:
    std::string m_path;
    // The process that made the folders; only it removes them.
    long m_owner = 0;
};

#endif // TESTHOME_H
