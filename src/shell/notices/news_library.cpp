// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/notices/news_library.h"
#include "core/messages/messages.h"
#include <QSettings>

namespace qx {

TSelvanLibLoader* SelvanLib = nullptr;

namespace {

const QString kSciezka = QStringLiteral("BibliotekaWiadomosci/Sciezka");
const QString kZgloszonyBrak = QStringLiteral("BibliotekaWiadomosci/ZgloszonyBrak");

void uwaga(const QString& tekst)
{
    PokazKomunikat(tekst, QStringLiteral("Uwaga!"), MB_ICONWARNING);
}

// The program's own stand-ins for the module's entry points: the module
// brings nothing the program calls, so without one there is nothing missing.
void wlasnyInit() {}
void wlasnyGetParams() {}
void wlasnyDoSteering() {}
void wlasnyClose() {}

} // namespace

TSelvanLibLoader::TSelvanLibLoader(QSettings& settings)
{
    SelvanLib = this;
    const QString sciezka = settings.value(kSciezka).toString().trimmed();
    if (sciezka.isEmpty()) {
        SelvanInit = wlasnyInit;
        SelvanGetParams = wlasnyGetParams;
        SelvanDoSteering = wlasnyDoSteering;
        SelvanClose = wlasnyClose;
        return;
    }
    auto library = std::make_unique<QLibrary>(sciezka);
    if (!library->load()) {
        // The module is optional: its absence is told once per path.
        if (settings.value(kZgloszonyBrak).toString() != sciezka) {
            uwaga(QStringLiteral("Błąd ładowania modułu selvan.dll w programie QX-PeLtO"));
            settings.setValue(kZgloszonyBrak, sciezka);
            settings.sync();
        }
        return;
    }
    if (settings.contains(kZgloszonyBrak)) {
        settings.remove(kZgloszonyBrak);
        settings.sync();
    }
    library_ = std::move(library);
    SelvanInit = library_->resolve("SelvanInit");
    SelvanGetParams = library_->resolve("SelvanGetParams");
    SelvanDoSteering = library_->resolve("SelvanDoSteering");
    SelvanClose = library_->resolve("SelvanClose");
    if (!SelvanInit)
        uwaga(QStringLiteral("Błąd ładowania procedury SelvanInit"));
    if (!SelvanGetParams)
        uwaga(QStringLiteral("Błąd ładowania procedury selvanGetParams"));
    if (!SelvanDoSteering)
        uwaga(QStringLiteral("Błąd ładowania procedury SelvanDoSteering"));
    if (!SelvanClose)
        uwaga(QStringLiteral("Błąd ładowania procedury SelvanClose"));
}

TSelvanLibLoader::~TSelvanLibLoader()
{
    if (library_)
        library_->unload();
    if (SelvanLib == this)
        SelvanLib = nullptr;
}

bool TSelvanLibLoader::Zaladowana() const
{
    return library_ && library_->isLoaded();
}

bool TSelvanLibLoader::WlasnaWarstwa() const
{
    return !library_ && SelvanInit == wlasnyInit;
}

} // namespace qx
