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

using T = TOpcjeIni;
const QString kKolory = QStringLiteral("Kolory");
const QString kInne = QStringLiteral("Inne");

struct Separator {
    QChar T::*member;
    QChar (*system)();
};

// One key of "Kolory": integers (colours, image numbers, integer flags),
// flags written as 1 and 0, or one-character separators.
struct Key {
    QString name;
    std::variant<int T::*, bool T::*, Separator> target;
    std::variant<int, bool, std::monostate> def;
};

const std::vector<Key>& kolory()
{
    static const std::vector<Key> keys{
        {QStringLiteral("Skroty"), &T::Skroty, 32768},
        {QStringLiteral("AktywneTlo"), &T::AktywneTlo, 16711679},
        {QStringLiteral("BrowserLiniaNieparzysta"), &T::BrowserLiniaNieparzysta, 13828073},
        {QStringLiteral("BrowserLiniaParzysta"), &T::BrowserLiniaParzysta, 16317178},
        {QStringLiteral("BrowserLiniaNieparzysta2"), &T::BrowserLiniaNieparzysta2, 16773864},
        {QStringLiteral("BrowserLiniaParzysta2"), &T::BrowserLiniaParzysta2, 14286847},
        {QStringLiteral("BrowserTlo"), &T::BrowserTlo, 16711679},
        {QStringLiteral("BrowserAktywneZaznaczenie"), &T::BrowserAktywneZaznaczenie, 0},
        {QStringLiteral("BrowserNieaktywneZaznaczenie"), &T::BrowserNieaktywneZaznaczenie, 8421504},
        {QStringLiteral("BrowserZnacznik"), &T::BrowserZnacznik, 10},
        {QStringLiteral("BrowserSortowanie"), &T::BrowserSortowanie, 0},
        {QStringLiteral("Belka"), &T::Belka, 13164957},
        {QStringLiteral("DrzewkoTlo"), &T::DrzewkoTlo, 16711679},
        {QStringLiteral("PasekNarzedziWzorek"), &T::PasekNarzedziWzorek, false},
        {QStringLiteral("DodanieKopiuje"), &T::DodanieKopiuje, true},
        {QStringLiteral("DodanieKopiujeDaty"), &T::DodanieKopiujeDaty, false},
        {QStringLiteral("KorelacjaDatWZapisie"), &T::KorelacjaDatWZapisie, false},
        {QStringLiteral("AdresSiedzibyNaPIT5"), &T::AdresSiedzibyNaPIT5, false},
        {QStringLiteral("KontoFirmyWgDaty"), &T::KontoFirmyWgDaty, 0},
        {QStringLiteral("CSVListSeparator"), Separator{&T::CSVListSeparator, &SystemowySeparatorListy},
         std::monostate{}},
        {QStringLiteral("CSVDecimalSeparator"),
         Separator{&T::CSVDecimalSeparator, &SystemowySeparatorDziesietny}, std::monostate{}},
        {QStringLiteral("CSVDateSeparator"), Separator{&T::CSVDateSeparator, &SystemowySeparatorDaty},
         std::monostate{}},
        {QStringLiteral("CSVOtworz"), &T::CSVOtworz, true},
        {QStringLiteral("NumerujRecznie"), &T::NumerujRecznie, false},
        {QStringLiteral("TylkoWlasneFirmy"), &T::TylkoWlasneFirmy, 0},
        {QStringLiteral("OpcjeUruchamianiaAlertu"), &T::OpcjeUruchamianiaAlertu, 2},
        {QStringLiteral("Wheel"), &T::Wheel, 1},
    };
    return keys;
}

void readKey(const Key& k, T& o)
{
    if (const auto* m = std::get_if<int T::*>(&k.target)) {
        o.**m = UserIni.ReadInteger(kKolory, k.name, std::get<int>(k.def));
    } else if (const auto* b = std::get_if<bool T::*>(&k.target)) {
        o.**b = UserIni.ReadBool(kKolory, k.name, std::get<bool>(k.def));
    } else {
        const Separator& s = std::get<Separator>(k.target);
        o.*s.member = SeparatorZTekstu(UserIni.ReadString(kKolory, k.name, QString()), s.system());
    }
}

void writeKey(const Key& k, const T& o)
{
    if (const auto* m = std::get_if<int T::*>(&k.target)) {
        UserIni.WriteInteger(kKolory, k.name, o.**m);
    } else if (const auto* b = std::get_if<bool T::*>(&k.target)) {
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
