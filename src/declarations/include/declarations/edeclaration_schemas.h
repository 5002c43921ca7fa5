// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qx {
class TDataM;
}

// The tax authority's XML schemas installed for the e-declarations: the
// archive of the program's data folder ("XSD/crd.gov.pl.dat", its comment
// the version) is extracted into the schema folder under the target folder,
// and every reference to a schema at the authority's address is pointed at
// the installed file, so documents validate without the network.
namespace qx::declarations {

inline constexpr const char* HostWzorcowEDeklaracji = "crd.gov.pl";
// "http://crd.gov.pl"
QString AdresWzorcowEDeklaracji();

// The archive: "XSD/crd.gov.pl.dat" of the program's installed data
// folders, else of share/qxpelto beside the program's folder (an
// installation), else of the program's folder (the build tree).
QString PlikArchiwumWzorcow();
// The target folder of every caller: the user's data folder + "/OR-TUS".
QString FolderDocelowyWzorcow();
// The archive's password: the setting "EDeklaracje/HasloArchiwumWzorcow"
// (default empty: the shipped archive of public schemas is not encrypted).
QByteArray HasloArchiwumWzorcow();

// Each file of the folder and, depth first, of its subfolders; with a
// filter only those whose extension's first five characters equal it.
void ZnajdzPliki(QStringList& lista, const QString& folder, const QString& filtr);

// The schema with each schemaLocation that begins with the authority's
// address pointed at the installed file under the schema folder; every
// other byte stays.
QByteArray PrzetworzWzorzecXSD(const QByteArray& tekst, const QString& folderWzorcow);

// The preparation: when the archive's version sorts after the installed
// serial (or forced) the archive is extracted, every file under the schema
// folder rewritten, the version stored in the option "crd.gov.pl.dat" and in
// "serial.txt". True when it ran. A missing or damaged archive throws a
// Polish message naming the file, and nothing is installed.
bool PrzygotujWzorceEDeklaracji(TDataM& dm, const QString& archiwum, const QString& folderDocelowy, bool wymus);

} // namespace qx::declarations
