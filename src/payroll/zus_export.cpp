// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/zus_export.h"
#include "core/common/cp1250.h"
#include "core/common/text_helpers.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include <QXmlStreamWriter>

namespace qx::payroll {

namespace {

struct Zgloszenie {
    QString nazwisko, imie, pesel, nip, tytul;
    QDate urodzenie, data;
    bool emerytalne = false, rentowe = false, chorobowe = false, wypadkowe = false;
    QString przyczyna;
};

QString data(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString tn(bool b)
{
    return b ? QStringLiteral("T") : QStringLiteral("N");
}

// A text for a message: the characters XML does not allow as "?".
QString doKomunikatu(QString t)
{
    qsizetype i = PierwszyNiedozwolonyWXml(t);
    while (i >= 0) {
        t[i] = u'?';
        i = PierwszyNiedozwolonyWXml(t);
    }
    return t;
}

// The texts of one employee that go into the file: characters XML allows
// (the writer would drop the others without a word), each in Windows-1250.
void sprawdzZnaki(const Zgloszenie& z)
{
    const std::pair<const QString&, const char*> pola[] = {
        {z.nazwisko, "nazwisko"}, {z.imie, "imię"},           {z.pesel, "PESEL"},
        {z.nip, "NIP"},           {z.tytul, "kod tytułu ubezpieczenia"}, {z.przyczyna, "kod przyczyny"}};
    for (const auto& [t, pole] : pola) {
        if (const qsizetype i = PierwszyNiedozwolonyWXml(t); i >= 0)
            throw EMessOut(QStringLiteral("Dane pracownika %1 %2 zawierają w polu „%3” znak %4, którego nie można "
                                          "zapisać w pliku zgłoszeń (XML).")
                               .arg(doKomunikatu(z.nazwisko), doKomunikatu(z.imie), QString::fromUtf8(pole),
                                    KodZnaku(t, i)));
        if (const qsizetype i = PierwszyPozaCp1250(t); i >= 0)
            throw EMessOut(QStringLiteral("Dane pracownika %1 %2 zawierają znak „%3”, którego nie można zapisać w "
                                          "pliku zgłoszeń (strona kodowa Windows-1250).")
                               .arg(z.nazwisko, z.imie, ZnakNa(t, i)));
    }
}

void osoba(QXmlStreamWriter& x, const Zgloszenie& z)
{
    x.writeStartElement(QStringLiteral("III"));
    x.writeTextElement(QStringLiteral("p1"), z.pesel);
    x.writeTextElement(QStringLiteral("p2"), z.nip);
    x.writeTextElement(QStringLiteral("p5"), z.nazwisko);
    x.writeTextElement(QStringLiteral("p6"), z.imie);
    x.writeTextElement(QStringLiteral("p7"), data(z.urodzenie));
    x.writeEndElement();
}

} // namespace

bool WczytajBibliotekeEksportuZUS()
{
    return true;
}

QString EksportujZgloszenieZUS(qx::db::Connection& c, int idPlatnika, const QDate& od, const QDate& doDnia)
{
    QString nipPlatnika, nazwaPlatnika;
    {
        auto r = c.exec(QStringLiteral("select COALESCE(NIP, ''), COALESCE(NAZWA, '') from FIRMA where ID_FIRMY = ?"),
                        qx::db::Params(QVariantList{idPlatnika}));
        if (!r.eof()) {
            nipPlatnika = r.value(0).toString().remove(u'-').remove(u' ');
            nazwaPlatnika = r.value(1).toString();
        }
    }
    const char* const rodzaje[] = {"ZUSZUA", "ZUSZZA", "ZUSZWUA"};
    const char* const kolumny[] = {"ZUA_DATA", "ZZA_DATA", "ZWUA_DATA"};
    QList<QPair<int, Zgloszenie>> zgloszenia;
    for (int rodzaj = 0; rodzaj < 3; ++rodzaj) {
        const QString k = QString::fromLatin1(kolumny[rodzaj]);
        auto r = c.exec(QStringLiteral("select COALESCE(p.NAZWISKO, ''), COALESCE(p.IMIE_1, ''), COALESCE(p.PESEL, ''), "
                                       "COALESCE(p.NIP, ''), p.RV_DATA_URODZENIA, COALESCE(d.TYTUL_UBEZPIECZENIA_KOD, ''), d.")
                            + k
                            + QStringLiteral(", d.OEMERYTALNE, d.ORENTOWE, d.OCHOROBOWE, d.OWYPADKOWE, "
                                             "COALESCE(d.WEMERYTALNE_KOD, d.WZDROWOTNE_KOD, '') "
                                             "from RV_DANE_PRACOWNIKA d join PRACOWNIK p on p.ID_PRACOWNIKA = d.ID_PRACOWNIKA "
                                             "where p.ID_FIRMY = ? and d.")
                            + k + QStringLiteral(" between ? and ? order by p.NAZWISKO, p.IMIE_1, p.ID_PRACOWNIKA"),
                        qx::db::Params(QVariantList{idPlatnika, od, doDnia}));
        for (; !r.eof(); r.next()) {
            Zgloszenie z;
            z.nazwisko = r.value(0).toString();
            z.imie = r.value(1).toString();
            z.pesel = r.value(2).toString();
            z.nip = r.value(3).toString().remove(u'-').remove(u' ');
            z.urodzenie = r.value(4).toDate();
            z.tytul = r.value(5).toString();
            z.data = r.value(6).toDate();
            z.emerytalne = r.value(7).toInt() != 0;
            z.rentowe = r.value(8).toInt() != 0;
            z.chorobowe = r.value(9).toInt() != 0;
            z.wypadkowe = r.value(10).toInt() != 0;
            z.przyczyna = r.value(11).toString();
            sprawdzZnaki(z);
            zgloszenia.append({rodzaj, z});
        }
    }
    if (zgloszenia.isEmpty())
        return {};
    for (const QString& t : {nipPlatnika, nazwaPlatnika}) {
        if (const qsizetype i = PierwszyNiedozwolonyWXml(t); i >= 0)
            throw EMessOut(QStringLiteral("Dane firmy zawierają znak %1, którego nie można zapisać w pliku zgłoszeń (XML).")
                               .arg(KodZnaku(t, i)));
        if (const qsizetype i = PierwszyPozaCp1250(t); i >= 0)
            throw EMessOut(QStringLiteral("Nazwa firmy zawiera znak „%1”, którego nie można zapisać w pliku zgłoszeń "
                                          "(strona kodowa Windows-1250).")
                               .arg(ZnakNa(t, i)));
    }

    QString tekst = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
    QXmlStreamWriter x(&tekst);
    x.setAutoFormatting(true);
    x.writeStartElement(QStringLiteral("KEDU"));
    x.writeAttribute(QStringLiteral("wersja_schematu"), QStringLiteral("1"));
    x.writeStartElement(QStringLiteral("naglowek.KEDU"));
    x.writeStartElement(QStringLiteral("program"));
    x.writeTextElement(QStringLiteral("producent"), NazwaProgramu);
    x.writeTextElement(QStringLiteral("symbol"), KodProgramu);
    x.writeTextElement(QStringLiteral("wersja"), ProgramVersion);
    x.writeEndElement();
    x.writeEndElement();
    int numer = 0;
    for (const auto& [rodzaj, z] : zgloszenia) {
        x.writeStartElement(QString::fromLatin1(rodzaje[rodzaj]));
        x.writeAttribute(QStringLiteral("id_dokumentu"), QString::number(++numer));
        x.writeStartElement(QStringLiteral("II"));
        x.writeTextElement(QStringLiteral("p1"), nipPlatnika);
        x.writeTextElement(QStringLiteral("p6"), nazwaPlatnika);
        x.writeEndElement();
        osoba(x, z);
        x.writeStartElement(QStringLiteral("IV"));
        if (rodzaj == 2) {
            x.writeTextElement(QStringLiteral("p1"), data(z.data));
            x.writeTextElement(QStringLiteral("p2"), z.przyczyna);
        } else {
            x.writeTextElement(QStringLiteral("p1"), z.tytul);
            if (rodzaj == 0) {
                x.writeTextElement(QStringLiteral("p2"), tn(z.emerytalne));
                x.writeTextElement(QStringLiteral("p3"), tn(z.rentowe));
                x.writeTextElement(QStringLiteral("p4"), tn(z.chorobowe));
                x.writeTextElement(QStringLiteral("p5"), tn(z.wypadkowe));
            }
            x.writeTextElement(QStringLiteral("p6"), data(z.data));
        }
        x.writeEndElement();
        x.writeEndElement();
    }
    x.writeEndElement();
    return tekst + u'\n';
}

QString NazwaPlikuZgloszen(const QDate& dzien)
{
    return QStringLiteral("Zgl_") + dzien.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".KDU");
}

} // namespace qx::payroll
