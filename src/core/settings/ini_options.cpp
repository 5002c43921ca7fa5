// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of "Kolory" and "Inne" and their variables.
#include "core/settings/ini_options.h"
#include "core/common/formatter.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include <variant>

namespace qx {

TOpcjeIni OpcjeIni;
TCzytelnicyIni CzytelnicyIni;

namespace {

using Ini = TOpcjeIni;
const QString kKolory = QStringLiteral("Kolory");
const QString kInne = QStringLiteral("Inne");

struct Separator {
    QChar Ini::*member;
    QChar (*system)();
};

// One key of "Kolory": integers (colours, image numbers, integer flags),
// flags written as 1 and 0, or one-character separators.
struct Key {
    QString name;
    std::variant<int Ini::*, bool Ini::*, Separator> target;
    std::variant<int, bool, std::monostate> def;
};

const std::vector<Key>& kolory()
{
    static const std::vector<Key> keys{
        {QStringLiteral("Skroty"), &Ini::Skroty, 32768},
        {QStringLiteral("AktywneTlo"), &Ini::AktywneTlo, 16711679},
        {QStringLiteral("BrowserLiniaNieparzysta"), &Ini::BrowserLiniaNieparzysta, 13828073},
        {QStringLiteral("BrowserLiniaParzysta"), &Ini::BrowserLiniaParzysta, 16317178},
        {QStringLiteral("BrowserLiniaNieparzysta2"), &Ini::BrowserLiniaNieparzysta2, 16773864},
        {QStringLiteral("BrowserLiniaParzysta2"), &Ini::BrowserLiniaParzysta2, 14286847},
        {QStringLiteral("BrowserTlo"), &Ini::BrowserTlo, 16711679},
        {QStringLiteral("BrowserAktywneZaznaczenie"), &Ini::BrowserAktywneZaznaczenie, 0},
        {QStringLiteral("BrowserNieaktywneZaznaczenie"), &Ini::BrowserNieaktywneZaznaczenie, 8421504},
        {QStringLiteral("BrowserZnacznik"), &Ini::BrowserZnacznik, 10},
        {QStringLiteral("BrowserSortowanie"), &Ini::BrowserSortowanie, 0},
        {QStringLiteral("Belka"), &Ini::Belka, 13164957},
        {QStringLiteral("DrzewkoTlo"), &Ini::DrzewkoTlo, 16711679},
        {QStringLiteral("PasekNarzedziWzorek"), &Ini::PasekNarzedziWzorek, false},
        {QStringLiteral("DodanieKopiuje"), &Ini::DodanieKopiuje, true},
        {QStringLiteral("DodanieKopiujeDaty"), &Ini::DodanieKopiujeDaty, false},
        {QStringLiteral("KorelacjaDatWZapisie"), &Ini::KorelacjaDatWZapisie, false},
        {QStringLiteral("AdresSiedzibyNaPIT5"), &Ini::AdresSiedzibyNaPIT5, false},
        {QStringLiteral("KontoFirmyWgDaty"), &Ini::KontoFirmyWgDaty, 0},
        {QStringLiteral("CSVListSeparator"), Separator{&Ini::CSVListSeparator, &SystemowySeparatorListy},
         std::monostate{}},
        {QStringLiteral("CSVDecimalSeparator"),
         Separator{&Ini::CSVDecimalSeparator, &SystemowySeparatorDziesietny}, std::monostate{}},
        {QStringLiteral("CSVDateSeparator"), Separator{&Ini::CSVDateSeparator, &SystemowySeparatorDaty},
         std::monostate{}},
        {QStringLiteral("CSVOtworz"), &Ini::CSVOtworz, true},
        {QStringLiteral("NumerujRecznie"), &Ini::NumerujRecznie, false},
        {QStringLiteral("TylkoWlasneFirmy"), &Ini::TylkoWlasneFirmy, 0},
        {QStringLiteral("OpcjeUruchamianiaAlertu"), &Ini::OpcjeUruchamianiaAlertu, 2},
        {QStringLiteral("Wheel"), &Ini::Wheel, 1},
    };
    return keys;
}

void readKey(const Key& k, Ini& o)
{
    if (const auto* m = std::get_if<int Ini::*>(&k.target)) {
        o.**m = UserIni.ReadInteger(kKolory, k.name, std::get<int>(k.def));
    } else if (const auto* b = std::get_if<bool Ini::*>(&k.target)) {
        o.**b = UserIni.ReadBool(kKolory, k.name, std::get<bool>(k.def));
    } else {
        const Separator& s = std::get<Separator>(k.target);
        o.*s.member = SeparatorZTekstu(UserIni.ReadString(kKolory, k.name, QString()), s.system());
    }
}

void writeKey(const Key& k, const Ini& o)
{
    if (const auto* m = std::get_if<int Ini::*>(&k.target)) {
        UserIni.WriteInteger(kKolory, k.name, o.**m);
    } else if (const auto* b = std::get_if<bool Ini::*>(&k.target)) {
        UserIni.WriteBool(kKolory, k.name, o.**b);
    } else {
        const Separator& s = std::get<Separator>(k.target);
        const QChar c = o.*s.member;
        UserIni.WriteString(kKolory, k.name, c.isNull() ? QString(s.system()) : QString(c));
    }
}

} // namespace

QChar SystemowySeparatorDziesietny()
{
    return SeparatorDziesietny();
}

QChar SystemowySeparatorListy()
{
    return SeparatorDziesietny() == u',' ? QChar(u';') : QChar(u',');
}

QChar SystemowySeparatorDaty()
{
    return u'-';
}

QChar SeparatorZTekstu(const QString& text, QChar systemSeparator)
{
    if (text.isEmpty() || text.front() == u' ')
        return systemSeparator;
    return text.front();
}

void ReadIniOptions()
{
    for (const Key& k : kolory())
        readKey(k, OpcjeIni);
    OpcjeIni.BrowserSortowanieRosnaco = OpcjeIni.BrowserSortowanie + 1;
    if (CzytelnicyIni.CzytajUkladPaskow)
        CzytelnicyIni.CzytajUkladPaskow(UserIni);
    OpcjeIni.ListaOkienSzerokosc =
        UserIni.ReadInteger(kInne, QStringLiteral("ListaOkienSzerokosc"), OpcjeIni.ListaOkienSzerokosc);
    OpcjeIni.ListaOkienWidoczna =
        UserIni.ReadBool(kInne, QStringLiteral("ListaOkienWidoczna"), OpcjeIni.ListaOkienWidoczna);
    OpcjeIni.ListaOkienIkonyWidoczne =
        UserIni.ReadBool(kInne, QStringLiteral("ListaOkienIkonyWidoczne"), true);
    OpcjeIni.JednoOknoWatku =
        UserIni.ReadBool(kInne, QStringLiteral("JednoOknoWatku"), OpcjeIni.JednoOknoWatku);
    if (CzytelnicyIni.WczytajOpcjeDrukowania)
        CzytelnicyIni.WczytajOpcjeDrukowania(UserIni);
}

void WriteIniOptions()
{
    for (const Key& k : kolory())
        writeKey(k, OpcjeIni);
    UserIni.WriteInteger(kKolory, QStringLiteral("SprawdzanieIZatwierdzanie"),
                         OpcjeProgramu.WylaczSprawdzanieIZatwierdzanie);
    if (CzytelnicyIni.ZapiszUkladPaskow)
        CzytelnicyIni.ZapiszUkladPaskow(UserIni);
    UserIni.WriteInteger(kInne, QStringLiteral("ListaOkienSzerokosc"), OpcjeIni.ListaOkienSzerokosc);
    UserIni.WriteBool(kInne, QStringLiteral("ListaOkienWidoczna"), OpcjeIni.ListaOkienWidoczna);
    UserIni.WriteBool(kInne, QStringLiteral("JednoOknoWatku"), OpcjeIni.JednoOknoWatku);
    UserIni.WriteBool(kInne, QStringLiteral("ListaOkienIkonyWidoczne"),
                      OpcjeIni.ListaOkienIkonyWidoczne);
    if (CzytelnicyIni.ZapiszOpcjeDrukowania)
        CzytelnicyIni.ZapiszOpcjeDrukowania(UserIni);
}

} // namespace qx
