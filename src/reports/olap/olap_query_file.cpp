// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports_olap/olap_query_file.h"
#include "core/common/cp1250.h"
#include <QSaveFile>

namespace qx::reports_olap {

QString WNawiasach(const QString& tekst)
{
    return QLatin1Char('[') + tekst + QLatin1Char(']');
}

PoleKostki::PoleKostki(QString nazwa, QString tabela, QString nadrzedne, bool czyPole, bool czyCzas, QString opis,
                       int funkcja, QString poziomy, QString alias, QString wymiar)
    : Nazwa(std::move(nazwa)), Tabela(std::move(tabela)), Nadrzedne(std::move(nadrzedne)), CzyPole(czyPole),
      CzyCzas(czyCzas), Opis(std::move(opis)), Funkcja(funkcja), Poziomy(std::move(poziomy)), Alias(std::move(alias)),
      Wymiar(std::move(wymiar))
{
    if (Opis.isEmpty())
        Opis = Nazwa;
    if (Wymiar.isEmpty())
        Wymiar = Opis;
    PelnaNazwa = Tabela.isEmpty() ? Nazwa : Tabela + QLatin1Char('.') + Nazwa;
    UstalNazweWstawiania();
    UstalDefinicje();
}

void PoleKostki::UstalNazweWstawiania()
{
    if (!CzyPole)
        NazwaWstawiania = QStringLiteral("SKIPONECOLUMN");
    else if (Funkcja != 0)
        NazwaWstawiania = WNawiasach(Opis);
    else if (!CzyCzas && Nadrzedne.isEmpty())
        NazwaWstawiania = WNawiasach(Wymiar) + QLatin1Char('.') + WNawiasach(Opis);
    else
        NazwaWstawiania = WNawiasach(Opis);
}

void PoleKostki::UstalDefinicje()
{
    if (!CzyPole) {
        Definicja.clear();
    } else if (Funkcja != 0) {
        Definicja = QStringLiteral("MEASURE ") + WNawiasach(Opis) + QStringLiteral(" FUNCTION ")
                    + (Funkcja == 2 ? QStringLiteral("COUNT ") : QStringLiteral("SUM ")) + QStringLiteral(" FORMAT '#.##'");
    } else if (CzyCzas) {
        Definicja = QStringLiteral("DIMENSION ") + WNawiasach(Opis) + QStringLiteral(" TYPE TIME,LEVEL [Wszystkie] TYPE ALL");
        for (QChar p : Poziomy) {
            switch (p.unicode()) {
            case u'1': Definicja += QStringLiteral(",LEVEL [Rok] TYPE YEAR"); break;
            case u'2': Definicja += QStringLiteral(",LEVEL [Kwartał] TYPE Quarter"); break;
            case u'3': Definicja += QStringLiteral(",LEVEL [Miesiąc] TYPE Month"); break;
            case u'4': Definicja += QStringLiteral(",LEVEL [Dzień] TYPE Day"); break;
            default: break;
            }
        }
    } else {
        Definicja = QStringLiteral("DIMENSION ") + WNawiasach(Wymiar) + QStringLiteral(", LEVEL [Wszystkie] TYPE ALL")
                    + QStringLiteral(", LEVEL ") + WNawiasach(Opis);
    }
}

Kategoria::Kategoria(int iloscPoziomow, bool czyWielokrotne, QString opis, QString widok, int idKategorii)
    : IloscPoziomow(iloscPoziomow), IDKategorii(idKategorii), Opis(std::move(opis)), Widok(std::move(widok)),
      CzyWielokrotne(czyWielokrotne)
{
}

void Kategoria::ZbudujZlaczenia(int c)
{
    Numer = c;
    Pola.clear();
    Zlaczenia.clear();
    const int d = IDKategorii;
    QString pierwszy;
    for (int b = 1; b <= IloscPoziomow; ++b) {
        const QString nazwa = QStringLiteral("gr%1_kl%2.nazwa").arg(c).arg(b);
        if (b == 1)
            pierwszy = nazwa;
        Pola.push_back(std::make_unique<PoleKostki>(nazwa, QString(), b == 1 ? QString() : pierwszy, true, false,
                                                    QStringLiteral("%1.Poziom %2").arg(Opis).arg(b), 0,
                                                    QStringLiteral("1234"), QStringLiteral("gr%1_poz%2").arg(c).arg(b),
                                                    Opis));
        Zlaczenia += QStringLiteral(" left join rv_klasyfikacja_zapisu gr%1_klz%2 on gr%1_klz%2.id = z.id "
                                    " and gr%1_klz%2.id_klasyfikacji in (select id from rv_klasyfikacja "
                                    " where id_grupy_klasyfikacji = %3 and poziom = %2")
                         .arg(c)
                         .arg(b)
                         .arg(d);
        if (b > 1)
            Zlaczenia += QStringLiteral(" and id_korzenia = gr%1_kl%2.id ").arg(c).arg(b - 1);
        Zlaczenia += QStringLiteral(") left join rv_klasyfikacja gr%1_kl%2 on gr%1_klz%2.id_klasyfikacji = gr%1_kl%2.id")
                         .arg(c)
                         .arg(b);
    }
}

ListaKategorii::ListaKategorii(QString widok) : Widok(std::move(widok)) {}

void ListaKategorii::ZbudujFrom()
{
    From = QStringLiteral(" from ") + Widok + QStringLiteral(" z ");
    int c = 0;
    for (Kategoria* k : Kategorie) {
        k->ZbudujZlaczenia(++c);
        From += k->Zlaczenia;
    }
    From += QStringLiteral(" left outer join ") + Widok + QStringLiteral(" on ") + Widok
            + QStringLiteral(".ID = z.id where (1=1) ");
}

void ListaKategorii::DodajPolaDoKostki(KostkaOLAP& kostka) const
{
    for (const Kategoria* k : Kategorie)
        for (const auto& p : k->Pola)
            kostka.Pola << p.get();
}

void KostkaOLAP::UstawPolaczenie(const QString& nazwaKostki, const QString& from, const QString& where, bool zaufane,
                                 const QString& bazaDanych, const QString& serwer, const QString& login)
{
    NazwaKostki = nazwaKostki;
    From = from;
    Where = where;
    ZaufanePolaczenie = zaufane;
    BazaDanych = bazaDanych;
    Serwer = serwer;
    Login = login;
    ZrodloDanych = QStringLiteral("Source_DSN=\"DRIVER=SQL Server;SERVER=") + Serwer + QStringLiteral(";UID=") + Login
                   + QStringLiteral(";DATABASE=") + BazaDanych
                   + (zaufane ? QStringLiteral(";Network=DBMSLPCN;Trusted_Connection=Yes;") : QStringLiteral(";"))
                   + QStringLiteral("\"\r\nCommandText=") + NazwaKostki;
}

void KostkaOLAP::ZbudujPoziomy()
{
    for (PoleKostki* p : Pola) {
        if (p->Nadrzedne.isEmpty())
            continue;
        bool jest = false;
        for (const PoleKostki* g : Pola)
            if (g->Nazwa == p->Nadrzedne && g->CzyPole) {
                jest = true;
                break;
            }
        if (jest) {
            p->Definicja.clear();
            continue;
        }
        // The head of the dimension was not chosen: this level heads it.
        const QString dawne = p->Nadrzedne;
        for (PoleKostki* h : Pola)
            if (h->Nadrzedne == dawne)
                h->Nadrzedne = p->Nazwa;
        p->Nadrzedne.clear();
    }
    for (const PoleKostki* p : Pola) {
        if (p->Nadrzedne.isEmpty())
            continue;
        for (PoleKostki* g : Pola)
            if (g->Nazwa == p->Nadrzedne) {
                g->Definicja += QStringLiteral(",LEVEL ") + WNawiasach(p->Opis);
                break;
            }
    }
}

void KostkaOLAP::ZbudujListy()
{
    ListaSelect.clear();
    ListaWstawiania.clear();
    ListaDefinicji.clear();
    for (qsizetype i = 0; i < Pola.size(); ++i) {
        const PoleKostki* p = Pola[i];
        const bool ostatnie = i == Pola.size() - 1;
        ListaSelect += p->PelnaNazwa;
        if (!p->Alias.isEmpty())
            ListaSelect += QStringLiteral(" as ") + p->Alias;
        if (!ostatnie)
            ListaSelect += QLatin1Char(',');
        ListaWstawiania += p->NazwaWstawiania;
        if (!p->NazwaWstawiania.isEmpty() && !ostatnie)
            ListaWstawiania += QLatin1Char(',');
        if (!p->Definicja.isEmpty()) {
            ListaDefinicji += p->Definicja;
            if (Pola.size() > 1)
                ListaDefinicji += QLatin1Char(',');
        }
    }
    if (ListaDefinicji.endsWith(QLatin1Char(',')))
        ListaDefinicji[ListaDefinicji.size() - 1] = QLatin1Char(' ');
}

void KostkaOLAP::ZbudujDefinicje()
{
    ZbudujPoziomy();
    ZbudujListy();
    ZapytanieWstawiania = QStringLiteral(" OPTIONS ATTEMPT_ANALYSIS SELECT distinct ") + ListaSelect + From + Where
                          + QLatin1Char(';') + ZrodloDanych;
    Naglowek = QStringLiteral("QueryType=OLEDB\r\nVersion=1\r\nCommandType=Cube\r\n"
                              "Connection=Provider=MSOLAP;Initial Catalog=[")
               + NazwaKostki + QStringLiteral("];CreateCube=CREATE CUBE [") + NazwaKostki + QStringLiteral("](")
               + ListaDefinicji + QStringLiteral(");");
    InsertInto = QStringLiteral("InsertInto = INSERT INTO ") + NazwaKostki + QLatin1Char('(') + ListaWstawiania
                 + QLatin1Char(')');
    ZapytanieProbne = QStringLiteral(" SELECT top 1 ") + ListaSelect + From + Where;
}

QString KostkaOLAP::Tresc() const
{
    return Naglowek + InsertInto + ZapytanieWstawiania + QStringLiteral("\r\n") + QStringLiteral("\r\n[Pusty RecordSet]\r\n")
           + ZapytanieProbne + QStringLiteral("\r\n") + QStringLiteral("\r\n[Lista kategorii]\r\n") + ListaKategoriiSQL;
}

QByteArray KostkaOLAP::TrescPliku() const
{
    return DoCp1250(Tresc());
}

bool KostkaOLAP::ZapiszDoPliku(const QString& sciezka) const
{
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return false;
    const QByteArray dane = TrescPliku();
    if (plik.write(dane) != dane.size())
        return false;
    return plik.commit();
}

} // namespace qx::reports_olap
