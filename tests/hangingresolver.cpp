// getaddrinfo() as the C library's, except that the name hanging-resolver.test never
// gets an answer, as from a resolver that stopped answering: loaded into a program
// with LD_PRELOAD, it shows whether a slow name holds up anything but the connection.
// The file named by TERVOX3_HANGING_RESOLVER_MARK is made when the name is asked for.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

extern "C" int getaddrinfo(
    const char *node, const char *service, const addrinfo *hints, addrinfo **result)
{
    if (node && std::strcmp(node, "hanging-resolver.test") == 0) {
        if (const char *mark = std::getenv("TERVOX3_HANGING_RESOLVER_MARK")) {
            if (FILE *file = std::fopen(mark, "w"))
                std::fclose(file);
        }
        for (;;)
            pause();
    }
    using GetAddrInfo = int (*)(const char *, const char *, const addrinfo *, addrinfo **);
    static const auto system = reinterpret_cast<GetAddrInfo>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(node, service, hints, result);
}
