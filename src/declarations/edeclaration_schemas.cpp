// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/edeclaration_schemas.h"
#include "core/data/data_module.h"
#include "core/data/zip_archive.h"
#include "core/errors/exception.h"
#include "core/errors/special_folders.h"
#include "core/settings/system_options.h"
#include "core/settings/user_files.h"
#include "framework/progress/progress.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace qx::declarations {

namespace {

QString host()
{
    return QString::fromLatin1(HostWzorcowEDeklaracji);
}

QByteArray wczytaj(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Błąd otwarcia pliku ") + QDir::toNativeSeparators(plik));
    return f.readAll();
}

void zapisz(const QString& plik, const QByteArray& tresc)
{
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size() || !f.commit())
        throw Exception(QStringLiteral("Błąd otwarcia pliku ") + QDir::toNativeSeparators(plik));
}

struct UkryjPostep {
    ~UkryjPostep() { Postep().Ukryj(); }
};

} // namespace

QString AdresWzorcowEDeklaracji()
{
    return QStringLiteral("http://") + host();
}

QString PlikArchiwumWzorcow()
{
    const QString nazwa = QStringLiteral("XSD/") + host() + QStringLiteral(".dat");
    const QString zainstalowany = QStandardPaths::locate(QStandardPaths::AppDataLocation, nazwa);
    if (!zainstalowany.isEmpty())
        return zainstalowany;
    // An installed program keeps it in share/qxpelto beside its bin folder.
    const QDir program(TDataM::ProgramDir());
    const QString wspolny = QDir::cleanPath(program.filePath(QStringLiteral("../share/qxpelto/") + nazwa));
    return QFileInfo::exists(wspolny) ? wspolny : program.filePath(nazwa);
}

QString FolderDocelowyWzorcow()
{
    return FolderSpecjalny(35) + QStringLiteral("/OR-TUS");
}

QByteArray HasloArchiwumWzorcow()
{
    return UserIni.ReadString(QStringLiteral("EDeklaracje"), QStringLiteral("HasloArchiwumWzorcow"), QString()).toUtf8();
}

void ZnajdzPliki(QStringList& lista, const QString& folder, const QString& filtr)
{
    const QFileInfoList wpisy = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                          QDir::Name);
    for (const QFileInfo& w : wpisy) {
        if (w.isDir()) {
            ZnajdzPliki(lista, w.absoluteFilePath(), filtr);
            continue;
        }
        const QString nazwa = w.fileName();
        const qsizetype kropka = nazwa.lastIndexOf(u'.');
        if (filtr.isEmpty() || (kropka >= 0 && nazwa.mid(kropka + 1, 5) == filtr))
            lista << w.absoluteFilePath();
    }
}

QByteArray PrzetworzWzorzecXSD(const QByteArray& tekst, const QString& folderWzorcow)
{
    // Bytes as Latin-1 code points, so nothing outside the matches changes.
    const QString t = QString::fromLatin1(tekst);
    static const QRegularExpression lokalizacja(QStringLiteral("(\\bschemaLocation\\s*=\\s*)([\"'])([^\"']*)\\2"));
    const QString adres = AdresWzorcowEDeklaracji();
    QString wynik;
    qsizetype od = 0;
    for (auto it = lokalizacja.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString wartosc = m.captured(3);
        if (!wartosc.startsWith(adres + u'/'))
            continue;
        const QString plik = QDir(folderWzorcow).filePath(wartosc.mid(adres.size() + 1));
        wynik += t.mid(od, m.capturedStart(3) - od);
        wynik += QUrl::fromLocalFile(plik).toString(QUrl::FullyEncoded);
        od = m.capturedEnd(3);
    }
    wynik += t.mid(od);
    return wynik.toLatin1();
}

bool PrzygotujWzorceEDeklaracji(TDataM& dm, const QString& archiwum, const QString& folderDocelowy, bool wymus)
{
    if (!QFileInfo::exists(archiwum))
        throw Exception(QStringLiteral("Brak archiwum wzorców e-deklaracji ") + QDir::toNativeSeparators(archiwum));
    const QByteArray haslo = HasloArchiwumWzorcow();
    const QString wersja = PobierzKomentarzArchiwumZip(archiwum, haslo);
    const QString folderWzorcow = QDir(folderDocelowy).filePath(host());
    const QString plikSerii = QDir(folderWzorcow).filePath(QStringLiteral("serial.txt"));
    const QByteArray seria = QFileInfo::exists(plikSerii) ? wczytaj(plikSerii) : QByteArray("0");
    if (!(wersja.toUtf8() > seria) && !wymus)
        return false;
    RozpakujArchiwumZip(archiwum, folderDocelowy, haslo);
    // Stored once the files are in place: a damaged archive changes nothing.
    SaveSystemOption(dm, host() + QStringLiteral(".dat"), wersja);
    QStringList pliki;
    ZnajdzPliki(pliki, folderWzorcow, QString());
    pliki.removeAll(plikSerii);
    {
        UkryjPostep ukryj;
        Postep().Ukryj();
        Postep().UstawOpis1(QStringLiteral("Trwa przygotowywanie wzorców e-deklaracji"));
        Postep().PokazZOpisem(QStringLiteral("Trwa przygotowywanie wzorców e-deklaracji."), int(pliki.size()), 1);
        for (qsizetype i = 0; i < pliki.size(); ++i) {
            Postep().KrokZOpisem(QStringLiteral("Postęp : %1 z %2").arg(i + 1).arg(pliki.size()));
            zapisz(pliki[i], PrzetworzWzorzecXSD(wczytaj(pliki[i]), folderWzorcow));
        }
    }
    QDir().mkpath(folderWzorcow);
    zapisz(plikSerii, wersja.toUtf8() + '\n');
    return true;
}

} // namespace qx::declarations
