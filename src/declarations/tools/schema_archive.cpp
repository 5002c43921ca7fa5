// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the archive of public e-declaration schemas the schema preparation
// installs: schema_archive OUTPUT VERSION BASE ENTRY... stores each ENTRY
// (a path below BASE) under its own name, the version as the archive's
// comment. Every entry gets one fixed time, so the same schemas always
// give the same archive.
#include <cstdio>
#include <cstring>
#include <string>
#include <zip.h>

namespace {

constexpr time_t kCzasWpisow = 1262304000;   // 2010-01-01, any fixed value

int blad(zip_t* z, const char* co)
{
    std::fprintf(stderr, "schema_archive: %s: %s\n", co, zip_strerror(z));
    zip_discard(z);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: schema_archive OUTPUT VERSION BASE ENTRY...\n");
        return 2;
    }
    int kod = 0;
    zip_t* z = zip_open(argv[1], ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!z) {
        std::fprintf(stderr, "schema_archive: cannot create %s (%d)\n", argv[1], kod);
        return 1;
    }
    if (zip_set_archive_comment(z, argv[2], zip_uint16_t(std::strlen(argv[2]))) != 0)
        return blad(z, "comment");
    for (int i = 4; i < argc; ++i) {
        const std::string plik = std::string(argv[3]) + '/' + argv[i];
        zip_source_t* zrodlo = zip_source_file(z, plik.c_str(), 0, 0);
        if (!zrodlo)
            return blad(z, plik.c_str());
        const zip_int64_t wpis = zip_file_add(z, argv[i], zrodlo, ZIP_FL_ENC_UTF_8);
        if (wpis < 0) {
            zip_source_free(zrodlo);
            return blad(z, argv[i]);
        }
        if (zip_file_set_mtime(z, zip_uint64_t(wpis), kCzasWpisow, 0) != 0)
            return blad(z, argv[i]);
    }
    if (zip_close(z) != 0)
        return blad(z, argv[1]);
    return 0;
}
