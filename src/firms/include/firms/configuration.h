// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// What the configuration window decides without a screen: the CSV
// separators' check, the application manifest, the task purge's stored
// days, the restart message on a change of the menu style.
namespace qx {
class TConnection;
}

namespace qx::firms {

// The first message the separators earn, or empty when they may be saved.
QString SprawdzSeparatoryCSV(const QString& lista, const QString& dziesietny, const QString& daty);

// The manifest lines, CR LF ended: 644 bytes applied, 264 not.
QByteArray TrescManifestu(bool zastosowany);
// "QxPelto.exe.manifest" in the program's configuration folder (the
// program's own folder may be read-only; the file has no effect here).
QString SciezkaManifestu();
// The file is there (its name compared without case) with at least 640 bytes.
bool CzyManifestAktywny();
// Creates or rewrites the file; a failure throws qx::Exception naming it.
void ZapiszManifest(bool zastosowany);

// "UsuwajZadaniaZatwierdzonePoNDniach": the days, negative when switched off.
int DniUsuwaniaZadan(bool wlaczone, int dni);
// A file can be created in the folder (and is removed again).
bool SprawdzPrawoZapisuWKatalogu(const QString& folder);

// From or to the ribbon (style 2) the program must start again.
bool WymagaRestartuPoZmianieMenu(int staryStyl, int nowyStyl);

// The hook the e-declarations subsystem fills: prepares the schema files
// of the e-declarations (wymus: again even when present). Unset: nothing
// to prepare yet.
struct TUslugiKonfiguracji {
    std::function<void(bool wymus)> PrzygotujWzorceEDeklaracji;
    // The SMS gateway's login and sign-up pages in the information desktop
    // (set by the program's window registration).
    std::function<void()> OtworzStroneLogowaniaSMS;
    std::function<void()> OtworzStroneRejestracjiSMS;
    // The warehouse program's connection the firm list of context "Verta"
    // reads on (set by the exchange windows); unset or nullptr: its own.
    std::function<TConnection*()> PolaczenieFirmVerta;
};
extern TUslugiKonfiguracji UslugiKonfiguracji;

} // namespace qx::firms
