#include "testhome.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void setFolder(const char *variable, const std::string &path)
{
    // The runtime folder must be the user's alone, as the desktop makes it.
    if (mkdir(path.c_str(), 0700) != 0)
        std::perror(path.c_str());
    setenv(variable, path.c_str(), 1);
}

} // namespace

TestHome::TestHome()
{
    const char *temp = std::getenv("TMPDIR");
    std::string pattern = std::string(temp && *temp ? temp : "/tmp") + "/tervox3-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("cannot make the test's home folder");
        std::abort();
    }
    m_path = pattern;
    m_owner = long(getpid());
    setenv("HOME", m_path.c_str(), 1);
    setFolder("XDG_CONFIG_HOME", m_path + "/config");
    setFolder("XDG_DATA_HOME", m_path + "/data");
    setFolder("XDG_CACHE_HOME", m_path + "/cache");
    setFolder("XDG_RUNTIME_DIR", m_path + "/runtime");
}

TestHome::~TestHome()
{
    if (long(getpid()) != m_owner)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// Made before main(), so that not even the application object sees another home.
static TestHome home;
