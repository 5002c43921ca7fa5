// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/windows_errors.h"

#include <algorithm>
#include <cerrno>

namespace qx {

QString KomunikatBleduWindows(int code)
{
    const auto table = TabelaBledowWindows();
    const auto it = std::lower_bound(table.begin(), table.end(), code,
                                     [](const WindowsErrorText& row, int c) { return row.code < c; });
    if (it == table.end() || it->code != code)
        return QStringLiteral("Nieznany komunikat");
    return QString::fromUtf8(it->text);
}

int KodBleduWindows(int posixErrno)
{
    switch (posixErrno) {
    case 0: return 0;                       // success
    case EPERM: return 5;                   // access denied
    case ENOENT: return 2;                  // file not found
    case EINTR: return 995;                 // operation aborted
    case EIO: return 1117;                  // device I/O error
    case ENXIO: return 20;                  // device not found
    case E2BIG: return 87;                  // invalid parameter
    case ENOEXEC: return 11;                // bad program format
    case EBADF: return 6;                   // invalid handle
    case ECHILD: return 128;                // no child processes
    case EAGAIN: return 170;                // resource busy
    case ENOMEM: return 8;                  // not enough memory
    case EACCES: return 5;
    case EFAULT: return 487;                // invalid address
    case EBUSY: return 32;                  // used by another process
    case EEXIST: return 80;                 // file exists
    case EXDEV: return 17;                  // not the same device
    case ENODEV: return 20;
    case ENOTDIR: return 3;                 // path not found
    case EISDIR: return 5;                  // as Windows answers opening a folder
    case EINVAL: return 87;
    case ENFILE: return 4;                  // too many open files
    case EMFILE: return 4;
    case ENOTTY: return 1;                  // incorrect function
    case ETXTBSY: return 32;
    case ENOSPC: return 112;                // not enough space on the disk
    case EDQUOT: return 112;
    case ESPIPE: return 1;
    case EROFS: return 19;                  // write-protected medium
    case EPIPE: return 109;                 // broken pipe
    case EDEADLK: return 1131;              // possible deadlock
    case ENAMETOOLONG: return 206;          // name too long
    case ENOLCK: return 36;                 // sharing buffer exceeded
    case ENOSYS: return 50;                 // not supported
    case ENOTEMPTY: return 145;             // directory not empty
    case EILSEQ: return 1113;               // no mapping in the code page
    case ENOTSUP: return 50;
    case ENOBUFS: return 8;
    case EADDRINUSE: return 1227;           // address in use
    case EADDRNOTAVAIL: return 1241;        // invalid network address
    case ENETDOWN: return 1231;             // network unreachable
    case ENETUNREACH: return 1231;
    case ENETRESET: return 64;              // network name deleted
    case ECONNABORTED: return 1236;         // connection aborted locally
    case ECONNRESET: return 64;
    case ENOTCONN: return 2250;             // no such network connection
    case ETIMEDOUT: return 121;             // timeout expired
    case ECONNREFUSED: return 1225;         // connection refused
    case EHOSTDOWN: return 1232;            // host unreachable
    case EHOSTUNREACH: return 1232;
    case ECANCELED: return 995;
#ifdef ENOMEDIUM
    case ENOMEDIUM: return 1112;            // no medium in the drive
#endif
    default: return 31;                     // device not functioning
    }
}

QString TekstBleduSystemu(int posixErrno)
{
    return KomunikatBleduWindows(KodBleduWindows(posixErrno));
}

QString WskazowkaBleduArchiwum(int code)
{
    if (code == 1326)
        return QStringLiteral("Prawdopodobnie próbowano sporządzić archiwum bazy danych na ścieżce sieciowej.");
    return {};
}

} // namespace qx
