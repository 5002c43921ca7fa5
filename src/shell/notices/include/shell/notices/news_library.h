// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLibrary>
#include <QString>
#include <memory>

class QSettings;

// The family's news module, optional here: a shared library whose path is
// an installation setting ("BibliotekaWiadomosci/Sciezka"). Without that
// setting the program's own layer gives the four entry points and nothing
// is loaded or reported. With it, the loader loads the library and resolves
// its four entry points; nothing calls them. A library that cannot be loaded is
// reported once per path ("BibliotekaWiadomosci/ZgloszonyBrak" remembers
// it), so a program without the module starts quietly afterwards; missing
// entry points are reported at every load.
namespace qx {

class TSelvanLibLoader {
public:
    // Module initialisation: before the main window exists.
    explicit TSelvanLibLoader(QSettings& settings);
    // Module finalisation: frees the library when it was loaded.
    ~TSelvanLibLoader();
    TSelvanLibLoader(const TSelvanLibLoader&) = delete;
    TSelvanLibLoader& operator=(const TSelvanLibLoader&) = delete;

    bool Zaladowana() const;
    // No library set up: the entry points are the program's own.
    bool WlasnaWarstwa() const;

    // Null when missing.
    QFunctionPointer SelvanInit = nullptr;
    QFunctionPointer SelvanGetParams = nullptr;
    QFunctionPointer SelvanDoSteering = nullptr;
    QFunctionPointer SelvanClose = nullptr;

private:
    std::unique_ptr<QLibrary> library_;
};

// The program's one loader while it lives; nullptr otherwise.
extern TSelvanLibLoader* SelvanLib;

} // namespace qx
