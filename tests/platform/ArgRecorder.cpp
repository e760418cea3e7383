// zac_argrecorder: a stand-in program for tests that start programs. It writes down how it was
// started (its working folder, argv[0] and every argument exactly as the kernel passed them) so
// a test can see what reached it, byte for byte.
//
// Where it writes: the file named by the environment variable ZAC_ARGRECORDER_OUT, or, without
// that variable, the file named by the first argument (which is then not recorded). When that
// name is an existing folder, each run writes its own "<nanoseconds>-<pid>.rec" file there, so
// that several starts can be counted and ordered.
//
// The record: NUL-terminated fields, the working folder first, then argv[0], then each argument.
// It is written to a temporary name and renamed, so a reader never sees half a record.
// tests/platform/ArgRecord.h reads it.

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

int main(int argc, char **argv)
{
    std::string out;
    int firstRecorded = 1;
    if (const char *env = std::getenv("ZAC_ARGRECORDER_OUT"); env && *env) {
        out = env;
    } else if (argc >= 2) {
        out = argv[1];
        firstRecorded = 2;
    } else {
        std::fprintf(stderr, "zac_argrecorder: set ZAC_ARGRECORDER_OUT or name the output file\n");
        return 2;
    }

    struct stat info
    {
    };
    if (stat(out.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        char name[64];
        std::snprintf(name, sizeof name, "/%020lld-%d.rec",
                      static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, static_cast<int>(getpid()));
        out += name;
    }

    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd))
        return 3;
    std::string record(cwd);
    record.push_back('\0');
    record += argv[0];
    record.push_back('\0');
    for (int i = firstRecorded; i < argc; ++i) {
        record += argv[i];
        record.push_back('\0');
    }

    const std::string part = out + ".part" + std::to_string(getpid());
    FILE *file = std::fopen(part.c_str(), "wb");
    if (!file)
        return 4;
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    if (std::fclose(file) != 0 || !written || std::rename(part.c_str(), out.c_str()) != 0) {
        std::remove(part.c_str());
        return 5;
    }
    return 0;
}
