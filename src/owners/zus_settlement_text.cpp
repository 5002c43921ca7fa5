// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a ZUS settlement: its KEDU document for the ZUS payer program
// and the list of insured of a firm.
#include "core/common/formatter.h"
#include "core/session/session_records.h"
#include "owners/zus_settlement.h"
#include "platform/db/connection.h"
#include <QXmlStreamWriter>

namespace qx::owners {

namespace {

QString kwota(Currency k)
{
    const std::int64_t grosze = (k.raw() < 0 ? -k.raw() : k.raw()) / 100;
    return QStringLiteral("%1%2.%3")
        .arg(k.raw() < 0 ? QStringLiteral("-") : QString())
        .arg(grosze / 100)
        .arg(grosze % 100, 2, 10, QLatin1Char('0'));
}

void pole(QXmlStreamWriter& x, const char* nazwa, const QString& wartosc)
{
    if (!wartosc.isEmpty())
        x.writeTextElement(QString::fromLatin1(nazwa), wartosc);
}

// Block I of both forms: the declaration's number and its month.
void identyfikator(QXmlStreamWriter& x, const QDate& miesiac)
{
    x.writeStartElement(QStringLiteral("I"));
    x.writeStartElement(QStringLiteral("p1"));
    x.writeTextElement(QStringLiteral("p1"), QStringLiteral("01"));
    x.writeTextElement(QStringLiteral("p2"), miesiac.toString(QStringLiteral("MMyyyy")));
    x.writeEndElement();
    x.writeEndElement();
}

void daneplatnika(QXmlStreamWriter& x, const TRozliczenieZUS& r)
{
    x.writeStartElement(QStringLiteral("II"));
    pole(x, "p1", r.Nip);
    pole(x, "p2", r.Regon);
    pole(x, "p6", r.Nazwa);
    pole(x, "p7", r.Nazwisko);
    pole(x, "p8", r.Imie);
    x.writeEndElement();
}

} // namespace

QString TekstKEDURozliczenia(const TRozliczenieZUS& r, const QString& przestrzen)
{
    Currency e, rent, chor, wyp, fp, zdr;
    for (const TUbezpieczonyZUS& u : r.Ubezpieczeni) {
        e += u.Emerytalne;
        rent += u.Rentowe;
        chor += u.Chorobowe;
        wyp += u.Wypadkowe;
        fp += u.FP;
        zdr += u.Zdrowotne;
    }
    QString tekst = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
    QXmlStreamWriter x(&tekst);
    x.setAutoFormatting(true);
    x.writeStartElement(QStringLiteral("KEDU"));
    if (!przestrzen.isEmpty())
        x.writeDefaultNamespace(przestrzen);
    x.writeAttribute(QStringLiteral("wersja_schematu"), QStringLiteral("1"));
    x.writeStartElement(QStringLiteral("naglowek.KEDU"));
    x.writeStartElement(QStringLiteral("program"));
    x.writeTextElement(QStringLiteral("producent"), ProgramTitle);
    x.writeTextElement(QStringLiteral("symbol"), KodProgramu);
    x.writeTextElement(QStringLiteral("wersja"), ProgramVersion);
    x.writeEndElement();
    x.writeEndElement();

    int numer = 0;
    x.writeStartElement(QStringLiteral("ZUSDRA"));
    x.writeAttribute(QStringLiteral("id_dokumentu"), QString::number(++numer));
    identyfikator(x, r.Miesiac);
    daneplatnika(x, r);
    x.writeStartElement(QStringLiteral("III"));
    x.writeTextElement(QStringLiteral("p1"), QString::number(r.Ubezpieczeni.size()));
    x.writeTextElement(QStringLiteral("p3"), kwota(r.StopaWypadkowa));
    x.writeEndElement();
    // Social insurance by kind and in total.
    x.writeStartElement(QStringLiteral("IV"));
    x.writeTextElement(QStringLiteral("p1"), kwota(e));
    x.writeTextElement(QStringLiteral("p2"), kwota(rent));
    x.writeTextElement(QStringLiteral("p3"), kwota(chor));
    x.writeTextElement(QStringLiteral("p4"), kwota(wyp));
    x.writeTextElement(QStringLiteral("p5"), kwota(e + rent + chor + wyp));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("VII"));
    x.writeTextElement(QStringLiteral("p1"), kwota(zdr));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("VIII"));
    x.writeTextElement(QStringLiteral("p1"), kwota(fp));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("IX"));
    x.writeTextElement(QStringLiteral("p1"), kwota(e + rent + chor + wyp + zdr + fp));
    x.writeEndElement();
    x.writeEndElement();

    for (const TUbezpieczonyZUS& u : r.Ubezpieczeni) {
        x.writeStartElement(QStringLiteral("ZUSRCA"));
        x.writeAttribute(QStringLiteral("id_dokumentu"), QString::number(++numer));
        identyfikator(x, r.Miesiac);
        daneplatnika(x, r);
        x.writeStartElement(QStringLiteral("III"));
        x.writeStartElement(QStringLiteral("A"));
        pole(x, "p1", u.Nazwisko);
        pole(x, "p2", u.Imie);
        pole(x, "p4", u.Pesel);
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("B"));
        pole(x, "p1", u.Tytul);
        x.writeTextElement(QStringLiteral("p4"), kwota(u.Podstawa));
        x.writeTextElement(QStringLiteral("p5"), kwota(u.Emerytalne));
        x.writeTextElement(QStringLiteral("p6"), kwota(u.Rentowe));
        x.writeTextElement(QStringLiteral("p7"), kwota(u.Chorobowe));
        x.writeTextElement(QStringLiteral("p8"), kwota(u.Wypadkowe));
        x.writeTextElement(QStringLiteral("p9"), kwota(u.Emerytalne + u.Rentowe + u.Chorobowe + u.Wypadkowe));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("C"));
        x.writeTextElement(QStringLiteral("p1"), kwota(u.PodstawaZdrowotna));
        x.writeTextElement(QStringLiteral("p2"), kwota(u.Zdrowotne));
        x.writeEndElement();
        x.writeEndElement();
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    return tekst;
}

QStringList WykazUbezpieczonych(qx::db::Connection& c, int idFirmy, const QDate& od, const QDate& doDnia)
{
    const QString tytul =
        QStringLiteral(" Wykaz ubezpieczonych występujących w rozliczeniu ZUS za ") + MiesiacRok(od);
    const QString kreska(tytul.size(), u'-');
    QStringList linie{tytul, kreska};
    int liczba = 0;
    QChar grupa;
    auto r = c.exec(QStringLiteral("select v.ZRODLO, u.NAZWISKO, u.IMIE_1 from RV_V_ROZLICZENIE_ZUS v "
                                   "join RV_UDZIALOWIEC u on u.ID = v.ID_UDZIALOWCA "
                                   "where v.ID_FIRMY_POWIAZANEJ = ? and v.ROZLICZAJ_ZUS = 1 "
                                   "and (v.SPOSOB_ROZLICZANIA_ZUS = 2 or v.ZRODLO = 'Z') "
                                   "order by v.ZRODLO, u.NAZWISKO, u.IMIE_1, u.ID"),
                    qx::db::Params(QVariantList{idFirmy}));
    for (; !r.eof(); r.next()) {
        const QString zrodlo = r.value(0).toString();
        const QChar litera = zrodlo.isEmpty() ? QChar() : zrodlo.at(0).toUpper();
        if (litera != grupa || liczba == 0) {
            grupa = litera;
            if (litera == u'U')
                linie << QStringLiteral("Udziałowcy :");
            else if (litera == u'W')
                linie << QStringLiteral("Współpracownicy :");
            else if (litera == u'Z')
                linie << QStringLiteral("Udziałowcy - firma jako datkowy płatnik ubezp. zdrowotnego :");
        }
        linie << QStringLiteral("   ") + r.value(1).toString() + u' ' + r.value(2).toString();
        ++liczba;
    }
    auto p = c.exec(
        QStringLiteral("select p.NAZWISKO, p.IMIE_1, p.IMIE_2 from PRACOWNIK p where p.ID_FIRMY = ? and exists ("
                       "select 1 from RV_POZYCJA_LISTY_PLAC i left join RV_LISTA_PLAC l on i.TYP_NAGLOWKA = 1 "
                       "and l.ID = i.ID_NAGLOWKA where i.ID_PRACOWNIKA = p.ID_PRACOWNIKA "
                       "and ((i.TYP_NAGLOWKA = 1 and l.DATA_LISTY between ? and ?) "
                       "or (i.TYP_NAGLOWKA = 2 and i.RACHUNEK_DATA between ? and ?)) "
                       "and (i.OEMERYTALNE = 1 or i.ORENTOWE = 1 or i.OZDROWOTNE = 1 or i.OWYPADKOWE = 1 "
                       "or i.OCHOROBOWE = 1)) order by p.NAZWISKO, p.IMIE_1, p.ID_PRACOWNIKA"),
        qx::db::Params(QVariantList{idFirmy, od, doDnia, od, doDnia}));
    bool naglowek = false;
    for (; !p.eof(); p.next()) {
        if (!naglowek)
            linie << QStringLiteral("Pracownicy :");
        naglowek = true;
        QStringList imiona{p.value(0).toString(), p.value(1).toString(), p.value(2).toString()};
        imiona.removeAll(QString());
        linie << QStringLiteral("   ") + imiona.join(u' ');
        ++liczba;
    }
    linie << QString() << kreska << QStringLiteral("Liczba ubezpieczonych na raporcie : ") + QString::number(liczba);
    return linie;
}

} // namespace qx::owners
