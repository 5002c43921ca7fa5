// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/transfer_print.h"
#include "core/lookups/addresses.h"
#include "platform/db/connection.h"

namespace qx::finance {

// Prepares a payment document for output in three forms: positional value blocks for printed
// reports, the amount in Polish words, and one comma-separated line for electronic transfer.
// Account numbers are first cut into three parts, at the dash or at fixed positions depending on
// whose account it is and on the document's date. StronaFirmy gathers the firm's name, address and
// account from the database, and the block builders place them beside the payee's data. The slot
// numbers are a contract with the reports, so a value can't be moved on one side alone.
TCzesciRachunku PodzielRachunekKreska(const QString& rachunek)
{
    const int kreska = rachunek.indexOf(u'-');
    if (kreska < 0)
        return {{}, {}, rachunek};
    TCzesciRachunku c;
    // A space at index 2 means a two-character prefix. "PL 12345678-99" has its dash at 11, so B
    // takes 11 - 3 = 8 characters; without the prefix A stays empty.
    if (rachunek.indexOf(u' ') == 2) {
        c.A = rachunek.left(2);
        c.B = rachunek.mid(3, kreska - 3);
    } else {
        c.B = rachunek.left(kreska);
    }
    c.C = rachunek.mid(kreska + 1);
    return c;
}

// Ignores the written grouping and cuts by position: 2, 8 and the rest. A number that is too short
// gives short or empty parts, not an error.
TCzesciRachunku PodzielRachunek2012(const QString& rachunek)
{
    QString s = rachunek;
    s.remove(u'-').remove(u' ');
    return {s.left(2), s.mid(2, 8), s.mid(10)};
}

// The document's date decides, so a document from before 2012 keeps the dash split when printed
// again.
TCzesciRachunku PodzielRachunekPlatnika(const QString& rachunek, const QDate& data)
{
    return data >= QDate(2012, 1, 1) ? PodzielRachunek2012(rachunek) : PodzielRachunekKreska(rachunek);
}

// Fills all the slots with empty values first, because the callers assign by index and leave some
// unset.
QVariantList PustyBlokRaportu(const QString& folderDanych)
{
    QVariantList p;
    for (int i = 0; i < LiczbaSlotowRaportu; ++i)
        p << QVariant();
    p[SlotFolderDanych] = folderDanych;
    return p;
}

QVariantList BlokPrzelewu(const TDokumentFinansowy& d, const TStronaFirmy& firma, const QStringList& linieTytulu,
                          const QString& folderDanych)
{
    QVariantList p = PustyBlokRaportu(folderDanych);
    const TCzesciRachunku platnik = PodzielRachunekPlatnika(d.NrRachunkuPlatnika, d.Data);
    const TCzesciRachunku rachunekFirmy = PodzielRachunekKreska(firma.Rachunek);
    // Type numbers below 100 are outgoing, so the payee receives and the firm orders; from 100 up
    // the two sides change places.
    const bool wychodzacy = d.IdTypu < 100;
    const QString odbiorca = wychodzacy ? d.NazwaPlatnika : firma.Nazwa;
    const QString adresOdbiorcy = wychodzacy ? d.AdresPlatnika : firma.Adres;
    const TCzesciRachunku& rachunekOdbiorcy = wychodzacy ? platnik : rachunekFirmy;
    const TCzesciRachunku& rachunekZleceniodawcy = wychodzacy ? rachunekFirmy : platnik;
    p[0] = odbiorca;
    p[1] = adresOdbiorcy;
    p[2] = rachunekOdbiorcy.A;
    p[3] = rachunekOdbiorcy.B;
    p[4] = rachunekOdbiorcy.C;
    p[5] = QStringLiteral("X");
    p[6] = d.Kwota.toDouble();
    p[7] = rachunekZleceniodawcy.A;
    p[8] = rachunekZleceniodawcy.B;
    p[9] = rachunekZleceniodawcy.C;
    p[10] = wychodzacy ? firma.Nazwa : d.NazwaPlatnika;
    p[11] = wychodzacy ? firma.Adres : d.AdresPlatnika;
    // With fewer than two title lines the whole title goes into the first slot; otherwise the
    // first two lines are used.
    p[12] = linieTytulu.size() < 2 ? d.Tytulem : linieTytulu[0];
    p[13] = linieTytulu.size() < 2 ? QString() : linieTytulu[1];
    p[14] = d.TypPlatnika;
    // The added blanks make the text at least 50 characters long even when there is no tax string.
    p[15] = d.CiagPodatkowy.value_or(QString()) + QString(50, u' ');
    p[16] = QString::number(d.IdTypu);
    return p;
}

// Uses the same block with a different layout: the type is a number in slot 0 here, but text in
// slot 16 of a transfer.
QVariantList BlokKasowy(const TDokumentFinansowy& d, const TStronaFirmy& firma, const QString& folderDanych)
{
    QVariantList p = PustyBlokRaportu(folderDanych);
    p[0] = d.IdTypu;
    p[1] = d.NazwaPlatnika;
    p[2] = d.AdresPlatnika;
    p[3] = d.Data;
    p[4] = d.Numer;
    p[5] = d.Tytulem;
    p[6] = d.Kwota.toDouble();
    p[7] = firma.Nazwa;
    p[8] = firma.Adres;
    return p;
}

namespace {

// The word of a count: one, two to four (not 12-14), or the rest.
QString odmiana(qint64 n, const char* jeden, const char* kilka, const char* wiele)
{
    if (n == 1)
        return QString::fromUtf8(jeden);
    // 22 takes the "few" form, while 12 and 112 take the "many" form because of their last two
    // digits. Zero and 21 also end up as "many".
    const qint64 j = n % 10, d = n % 100;
    return QString::fromUtf8(j >= 2 && j <= 4 && (d < 12 || d > 14) ? kilka : wiele);
}

// 1-999 in words.
QString setkiSlownie(int n)
{
    static const char* const jednosci[] = {"", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem",
                                           "dziewięć", "dziesięć", "jedenaście", "dwanaście", "trzynaście",
                                           "czternaście", "piętnaście", "szesnaście", "siedemnaście", "osiemnaście",
                                           "dziewiętnaście"};
    static const char* const dziesiatki[] = {"", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt",
                                             "sześćdziesiąt", "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"};
    static const char* const setki[] = {"", "sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset",
                                        "siedemset", "osiemset", "dziewięćset"};
    QStringList s;
    if (n >= 100)
        s << QString::fromUtf8(setki[n / 100]);
    n %= 100;
    // Below 20 each number has its own word; from 20 up the tens are split off. 342 becomes 300,
    // 40 and 2, and a zero part adds no word.
    if (n >= 20) {
        s << QString::fromUtf8(dziesiatki[n / 10]);
        n %= 10;
    }
    if (n > 0)
        s << QString::fromUtf8(jednosci[n]);
    return s.join(u' ');
}

} // namespace

// A raw 12345678 rounds to 123457 grosze and reads "jeden tysiąc dwieście trzydzieści cztery złote
// 57/100".
QString KwotaSlownie(Currency kwota)
{
    // To the grosz, half away from zero.
    const qint64 grosze = (kwota.raw() + (kwota.raw() < 0 ? -50 : 50)) / 100;
    const qint64 bezZnaku = grosze < 0 ? -grosze : grosze;
    qint64 zlote = bezZnaku / 100;
    struct Rzad {
        const char *jeden, *kilka, *wiele;
    };
    static const Rzad rzedy[] = {{"", "", ""}, {"tysiąc", "tysiące", "tysięcy"}, {"milion", "miliony", "milionów"},
                                 {"miliard", "miliardy", "miliardów"}};
    QStringList slowa;
    // Takes three digits at a time from the low end and puts each group in front. Groups of zero
    // are skipped, so 1000005 has no word for thousands.
    for (int r = 0; zlote > 0 && r < 4; ++r, zlote /= 1000) {
        const int n = int(zlote % 1000);
        if (n == 0)
            continue;
        QStringList grupa{setkiSlownie(n)};
        if (r > 0)
            grupa << odmiana(n, rzedy[r].jeden, rzedy[r].kilka, rzedy[r].wiele);
        slowa.prepend(grupa.join(u' '));
    }
    // The loop has used up zlote, so the whole amount is worked out again to choose the form of
    // the currency word.
    const qint64 calosc = bezZnaku / 100;
    if (slowa.isEmpty())
        slowa << QStringLiteral("zero");
    // Tested after rounding, so a raw -40, which rounds to 0 grosze, gets no minus.
    if (grosze < 0)
        slowa.prepend(QStringLiteral("minus"));
    slowa << odmiana(calosc, "złoty", "złote", "złotych")
          << QStringLiteral("%1/100").arg(bezZnaku % 100, 2, 10, QLatin1Char('0'));
    return slowa.join(u' ');
}

// A firm that isn't found leaves the name empty, and an account id of 0 or less leaves the account
// empty.
TStronaFirmy StronaFirmy(qx::db::Connection& c, int idFirmy, int idRachunku, const QDate& data)
{
    TStronaFirmy f;
    auto r = c.exec(QStringLiteral("select NAZWA_PELNA from FIRMA where ID_FIRMY = :id"),
                    QVariantMap{{QStringLiteral("id"), idFirmy}});
    if (!r.eof())
        f.Nazwa = r.value(0).toString();
    r = {};
    f.Adres = AdresFirmyNaDzien(data, idFirmy).AdresPelny;
    if (idRachunku > 0)
        f.Rachunek = PobierzNumerRachunku(c, idRachunku, QStringLiteral("F"));
    return f;
}

QString ZlozBlokTekstu(const QString& pierwszy, const QString& drugi, int, int)
{
    return pierwszy + drugi;
}

QString LiniaElektroniczna(const TDaneElektroniczne& d)
{
    auto cudzyslow = [](const QString& t) { return u'"' + t + u'"'; };
    const int kreska = d.RachunekFirmy.indexOf(u'-');
    const TCzesciRachunku platnik = PodzielRachunekKreska(d.RachunekPlatnika);
    // The scale divided by 100 is the number of raw units in a grosz; 123.45 zl is written as
    // 12345.
    const qint64 grosze = d.Kwota.raw() / (Currency::Scale / 100);
    QStringList pola;
    // The order of the fields is the format itself. Text fields are quoted and numeric ones are
    // not, and the payee's account is rebuilt from B and C without its prefix.
    pola << QStringLiteral("110") << d.Data.toString(QStringLiteral("yyyyMMdd")) << QString::number(grosze)
         << (kreska < 0 ? QString() : d.RachunekFirmy.left(kreska)) << QStringLiteral("0") << cudzyslow(d.RachunekFirmy)
         << cudzyslow(platnik.B + u'-' + platnik.C) << cudzyslow(ZlozBlokTekstu(d.NazwaFirmy, d.AdresFirmy, 35, 4))
         << cudzyslow(ZlozBlokTekstu(d.NazwaPlatnika, d.AdresPlatnika, 35, 4)) << QStringLiteral("0") << platnik.B
         << cudzyslow(ZlozBlokTekstu(d.Tytulem, QString(), 35, 4)) << cudzyslow(QString()) << cudzyslow(QStringLiteral("51"));
    return pola.join(u',') + QStringLiteral("\r\n");
}

} // namespace qx::finance
