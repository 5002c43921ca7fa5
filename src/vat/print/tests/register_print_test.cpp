// SPDX-License-Identifier: GPL-3.0-or-later
// What a register's print hands its report: the chooser's items by variant,
// era, button and VAT method, the report names on both sides of the dates
// that change them, and the 37 slots as golden tables (the buffer negating
// slot 9 of a 2014 register, slot 0 of a list, slot 1 before 2014).
#include "vat/print/register_print.h"
#include <gtest/gtest.h>
#include <QStringList>

namespace qx::vat {
namespace register_print_test {

TKontekstWydrukuRejestru kontekst(int wariant, const QDate& miesiac, int tag = 1)
{
    TKontekstWydrukuRejestru k;
    k.IdRejestru = 7;
    k.Wariant = wariant;
    k.Nazwa = QStringLiteral("Sprzedaż");
    k.Tag = tag;
    k.Miesiac = miesiac;
    k.IdFirmy = 3;
    k.NazwaPelna = QStringLiteral("Firma Sp. z o.o.");
    k.AdresFirmy = QStringLiteral("Polna 1, 00-001 Warszawa");
    k.AdresNaKoniec = QStringLiteral("00-001 Warszawa, Polna 1");
    k.NIP = QStringLiteral("123-456-78-90");
    k.IdUzytkownika = 1000001;
    k.SqlListy = QStringLiteral("select * from RV_V_REJESTR_VAT where ID_REJESTRU_VAT = :r");
    k.WartosciListy = QVariantMap{{QStringLiteral("r"), 7}};
    k.OpisFiltru = QStringLiteral("Okres: marzec");
    k.Podpis = QStringLiteral("Rejestr VAT - Sprzedaż");
    return k;
}

// The set slots, "index:type value", the type i(nt), s(hort), b(ool),
// d(ate), t(ext), m(ap).
QString sloty(const QVariantList& p)
{
    EXPECT_EQ(p.size(), 37);
    QStringList t;
    for (int i = 0; i < p.size(); ++i) {
        const QVariant& v = p[i];
        if (!v.isValid())
            continue;
        QString w;
        switch (v.typeId()) {
        case QMetaType::Int: w = QStringLiteral("i ") + v.toString(); break;
        case QMetaType::Short: w = QStringLiteral("s ") + v.toString(); break;
        case QMetaType::Bool: w = v.toBool() ? QStringLiteral("b 1") : QStringLiteral("b 0"); break;
        case QMetaType::QDate: w = QStringLiteral("d ") + v.toDate().toString(Qt::ISODate); break;
        case QMetaType::QString: w = QStringLiteral("t ") + v.toString(); break;
        case QMetaType::QVariantMap: {
            QStringList m;
            const QVariantMap map = v.toMap();
            for (auto it = map.begin(); it != map.end(); ++it)
                m << it.key() + u'=' + it.value().toString();
            w = QStringLiteral("m ") + m.join(u',');
            break;
        }
        default: w = QStringLiteral("? ") + v.toString(); break;
        }
        t << QString::number(i) + u':' + w;
    }
    return t.join(u'\n');
}

QString pozycje(const TKontekstWydrukuRejestru& k)
{
    QStringList t;
    for (const auto& p : PozycjeWyboruWydruku(k))
        t << QString::number(p.Id) + u' ' + p.Podpis;
    return t.join(u'|');
}

TEST(VatRegisterPrint, ChooserItemsByVariantEraButtonAndMethod)
{
    const QString l = QStringLiteral("Lista transakcji (w bieżącym filtrze)");
    const QString lkk = l + QStringLiteral(" z uwzględnieniem kategorii i klasyfikacji");
    const QString listy = QStringLiteral("4 ") + l + QStringLiteral("|5 ") + lkk;
    const QString listyPrzed = QStringLiteral("1 ") + l + QStringLiteral("|2 ") + lkk;
    struct Przypadek {
        int wariant;
        QDate miesiac;
        int tag;
        bool kwartalny, kasowa, miesiecznie;
        QString oczekiwane;
    };
    const Przypadek przypadki[] = {
        {1, QDate(2014, 3, 1), 1, false, false, false, QStringLiteral("1 Rejestr VAT należny  za miesiąc|") + listy},
        {1, QDate(2014, 3, 1), -1, true, false, false, QStringLiteral("1 Rejestr VAT należny  za kwartał|") + listy},
        // Monthly printing wins over the quarterly settlement.
        {2, QDate(2015, 3, 1), 1, true, false, true, QStringLiteral("2 Rejestr VAT naliczony  za miesiąc|") + listy},
        {3, QDate(2014, 1, 1), 1, false, false, false, QStringLiteral("2 Rejestr VAT naliczony  za miesiąc|") + listy},
        {4, QDate(2014, 1, 1), 1, false, false, false,
         QStringLiteral("1 Rejestr VAT należny  za miesiąc|2 Rejestr VAT naliczony  za miesiąc|") + listy},
        {5, QDate(2020, 6, 1), 1, true, false, false,
         QStringLiteral("1 Rejestr VAT należny  za kwartał|2 Rejestr VAT naliczony  za kwartał|") + listy},
        {0, QDate(2014, 1, 1), 1, false, false, false, listy},
        // Before 2014: positions, the buffer without the lists.
        {1, QDate(2013, 12, 1), 1, false, false, false, QStringLiteral("0 Rejestr VAT za miesiąc|") + listyPrzed},
        {1, QDate(2013, 12, 1), -1, true, false, false, QStringLiteral("0 Rejestr VAT za kwartał")},
        {1, QDate(2012, 5, 1), 1, true, true, false, listyPrzed},
        {1, QDate(2012, 5, 1), -1, true, true, false, QString()},
        {2, QDate(2012, 5, 1), 1, true, true, false, QStringLiteral("0 Rejestr VAT za kwartał|") + listyPrzed},
        {4, QDate(2010, 2, 1), 1, false, false, false,
         QStringLiteral("-1 Rejestr VAT należny za miesiąc|0 Rejestr VAT za miesiąc|") + listyPrzed},
        {5, QDate(2010, 2, 1), -1, true, false, false,
         QStringLiteral("-1 Rejestr VAT należny za kwartał|0 Rejestr VAT za kwartał")},
        {0, QDate(2010, 2, 1), 1, false, false, false, QStringLiteral("0 Rejestr VAT za miesiąc|") + listyPrzed},
    };
    for (const auto& p : przypadki) {
        auto k = kontekst(p.wariant, p.miesiac, p.tag);
        k.KwartalnyVAT = p.kwartalny;
        k.MetodaKasowa = p.kasowa;
        k.DrukujMiesiecznie = p.miesiecznie;
        EXPECT_EQ(pozycje(k), p.oczekiwane) << p.wariant << ' ' << p.miesiac.toString(Qt::ISODate).toStdString() << ' '
                                            << p.tag;
    }
}

TEST(VatRegisterPrint, PositionsBefore2014SelectWhatTheirItemsSay)
{
    // Every position the chooser offers selects the print its item names.
    struct Przypadek {
        int wariant;
        bool kasowa;
    };
    for (const Przypadek p : {Przypadek{1, false}, Przypadek{1, true}, Przypadek{2, true}, Przypadek{4, false},
                              Przypadek{5, false}, Przypadek{0, false}}) {
        auto k = kontekst(p.wariant, QDate(2012, 4, 1));
        k.MetodaKasowa = p.kasowa;
        const auto lista = PozycjeWyboruWydruku(k);
        for (int i = 0; i < lista.size(); ++i)
            EXPECT_EQ(WyborPrzed2014(k, i), lista[i].Id) << p.wariant << ' ' << i;
    }
}

TEST(VatRegisterPrint, ChooserLabel)
{
    EXPECT_EQ(EtykietaWyboruWydruku(1), QStringLiteral("Wydruki rejestru. Dokumenty zaksięgowane"));
    EXPECT_EQ(EtykietaWyboruWydruku(-1), QStringLiteral("Wydruki rejestru. Dokumenty niezaksięgowane (w buforze)"));
}

TEST(VatRegisterPrint, SalesRegister2014MonthlyGolden)
{
    auto k = kontekst(1, QDate(2014, 2, 1));
    k.Marza = true;
    const auto w = WydrukRejestru(k, WydrukNalezny);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Raport, QStringLiteral("RejestrSprzedazyVAT_201401"));
    EXPECT_EQ(w->Tryb, 3);
    EXPECT_EQ(w->Prawo, QStringLiteral("RV.Rap.RejVAT.Sp"));
    EXPECT_EQ(sloty(w->Parametry), QStringLiteral("0:t Polna 1, 00-001 Warszawa\n"
                                                  "1:i 3\n"
                                                  "2:t Firma Sp. z o.o.\n"
                                                  "3:t 123-456-78-90\n"
                                                  "6:i 1000001\n"
                                                  "9:i 7\n"
                                                  "10:t '20140228'\n"
                                                  "12:t '20140201'\n"
                                                  "15:b 1\n"
                                                  "16:t DEFAULT\n"
                                                  "20:t Sprzedaż\n"
                                                  "21:i 1\n"
                                                  "30:b 1\n"
                                                  "31:b 1"));
    EXPECT_EQ(DataZWydruku(w->Parametry[10]), QDate(2014, 2, 28));
}

TEST(VatRegisterPrint, AcquisitionRegister2014QuarterlyBufferGolden)
{
    auto k = kontekst(4, QDate(2014, 5, 1), -1);
    k.KwartalnyVAT = true;
    const auto w = WydrukRejestru(k, WydrukNalezny);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Raport, QStringLiteral("RejestrSprzedazyVAT_201401"));
    EXPECT_EQ(w->Prawo, QStringLiteral("RV.Rap.RejVAT.Zak"));
    EXPECT_EQ(sloty(w->Parametry), QStringLiteral("0:t Polna 1, 00-001 Warszawa\n"
                                                  "1:i 3\n"
                                                  "2:t Firma Sp. z o.o.\n"
                                                  "3:t 123-456-78-90\n"
                                                  "6:i 1000001\n"
                                                  "9:i -7\n"
                                                  "10:t '20140630'\n"
                                                  "12:t '20140401'\n"
                                                  "15:b 0\n"
                                                  "16:t 1\n"
                                                  "20:t Sprzedaż\n"
                                                  "21:i 4\n"
                                                  "22:t 1\n"
                                                  "30:b 1\n"
                                                  "31:b 1"));
    const auto z = WydrukRejestru(k, WydrukNaliczony);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Raport, QStringLiteral("RejestrZakupuVAT_201401"));
    EXPECT_EQ(z->Parametry[16], QVariant(QStringLiteral("DEFAULT")));
    EXPECT_FALSE(z->Parametry[22].isValid());
    EXPECT_FALSE(WydrukRejestru(k, 3));
}

TEST(VatRegisterPrint, QuarterlyFirmPrintingMonthlyPrintsItsMonth)
{
    for (const bool miesiecznie : {false, true}) {
        auto k = kontekst(1, QDate(2014, 5, 1));
        k.KwartalnyVAT = true;
        k.DrukujMiesiecznie = miesiecznie;
        const auto w = WydrukRejestru(k, WydrukNalezny);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Parametry[12], QVariant(miesiecznie ? QStringLiteral("'20140501'") : QStringLiteral("'20140401'")));
        EXPECT_EQ(w->Parametry[10], QVariant(miesiecznie ? QStringLiteral("'20140531'") : QStringLiteral("'20140630'")));
        k.Miesiac = QDate(2013, 5, 1);
        const auto p = WydrukRejestru(k, PrzedRejestr);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Tryb, miesiecznie ? 1 : 3);
        EXPECT_EQ(p->Parametry[2].typeId(), miesiecznie ? QMetaType::Short : QMetaType::QDate);
        EXPECT_EQ(p->Parametry[11], QVariant(miesiecznie ? QStringLiteral("20130501") : QStringLiteral("20130401")));
        EXPECT_EQ(p->Parametry[12], QVariant(miesiecznie ? QStringLiteral("20130531") : QStringLiteral("20130630")));
        EXPECT_EQ(p->Parametry[6].isValid(), !miesiecznie);
    }
}

TEST(VatRegisterPrint, TransactionListGoldenBothEras)
{
    auto k = kontekst(2, QDate(2014, 3, 1), -1);
    const auto w = WydrukRejestru(k, WydrukListaTransakcjiKK);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Raport, QStringLiteral("ListaTransakcjiVATKK"));
    EXPECT_EQ(w->Tryb, 1);
    EXPECT_EQ(w->Prawo, QStringLiteral("RV.Rap.RejVAT.TranKK"));
    const QString golden = QStringLiteral(
        "0:i -3\n"
        "1:s 2014\n"
        "2:s 3\n"
        "3:t Firma Sp. z o.o.\n"
        "4:t 00-001 Warszawa, Polna 1\n"
        "5:t select * from RV_V_REJESTR_VAT where ID in (select ID from (select * from RV_V_REJESTR_VAT where "
        "ID_REJESTRU_VAT = :r) lista) order by DATA_ODBIORU_FAKTURY,nr_zapisu_rejestru\n"
        "6:t Okres: marzec\n"
        "7:i 2\n"
        "8:t Rejestr VAT - Sprzedaż\n"
        "9:t 123-456-78-90\n"
        "36:m r=7");
    EXPECT_EQ(sloty(w->Parametry), golden);
    // Before 2014 the same list from the same slots; a sales register orders by its tax point.
    auto s = kontekst(1, QDate(2013, 3, 1));
    const auto p = WydrukRejestru(s, PrzedListaTransakcji);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Raport, QStringLiteral("ListaTransakcjiVAT"));
    EXPECT_EQ(p->Prawo, QStringLiteral("RV.Rap.RejVAT.Tran"));
    EXPECT_EQ(p->Parametry[0], QVariant(3));
    EXPECT_TRUE(p->Parametry[5].toString().endsWith(QStringLiteral(" order by DATA_NALICZENIA_VAT,nr_zapisu_rejestru")));
}

TEST(VatRegisterPrint, Register2012MonthlyAndQuarterlyGolden)
{
    auto k = kontekst(1, QDate(2012, 3, 1), -1);
    k.MetodaKasowa = false;
    auto w = WydrukRejestru(k, PrzedRejestr);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Raport, QStringLiteral("RejestrSprzedazyVAT_201101"));
    EXPECT_EQ(w->Tryb, 1);
    EXPECT_EQ(w->Prawo, QStringLiteral("RV.Rap.RejVAT.Sp"));
    EXPECT_EQ(sloty(w->Parametry), QStringLiteral("0:i 7\n"
                                                  "1:i -3\n"
                                                  "2:s 2012\n"
                                                  "3:s 3\n"
                                                  "4:t Firma Sp. z o.o.\n"
                                                  "5:t 00-001 Warszawa, Polna 1\n"
                                                  "7:t 123-456-78-90\n"
                                                  "9:b 1\n"
                                                  "10:t RV_RP_RejestrSprzedazy\n"
                                                  "11:t 20120301\n"
                                                  "12:t 20120331\n"
                                                  "13:t Sprzedaż\n"
                                                  "14:b 0\n"
                                                  "16:i 1000001\n"
                                                  "17:b 0\n"
                                                  "18:t 2\n"
                                                  "30:b 1\n"
                                                  "31:b 1"));
    // The 2004 quarterly rule: May 2004 is the second period, May-June.
    auto z = kontekst(5, QDate(2004, 5, 1));
    z.KwartalnyVAT = true;
    w = WydrukRejestru(z, PrzedRejestr);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Raport, QStringLiteral("RejestrZakupuVAT"));
    EXPECT_EQ(w->Tryb, 3);
    EXPECT_EQ(w->Prawo, QStringLiteral("RV.Rap.RejVAT.Zak"));
    EXPECT_EQ(sloty(w->Parametry), QStringLiteral("0:i 7\n"
                                                  "1:i 3\n"
                                                  "2:d 2004-05-01\n"
                                                  "3:d 2004-07-01\n"
                                                  "4:t Firma Sp. z o.o.\n"
                                                  "5:t 00-001 Warszawa, Polna 1\n"
                                                  "6:t II kwartał roku 2004\n"
                                                  "7:t 123-456-78-90\n"
                                                  "9:b 1\n"
                                                  "10:t RV_RP_RejestrZakupu\n"
                                                  "11:t 20040401\n"
                                                  "12:t 20040630\n"
                                                  "13:t Sprzedaż\n"
                                                  "14:b 0\n"
                                                  "16:i 5\n"
                                                  "17:b 0\n"
                                                  "18:t 2"));
    w = WydrukRejestru(z, PrzedRejestrNalezny);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Raport, QStringLiteral("RejestrTransakcjiPozostalychVAT"));
    EXPECT_EQ(w->Parametry[9], QVariant(false));
    EXPECT_EQ(w->Parametry[18], QVariant(QStringLiteral("1")));
    EXPECT_EQ(w->Parametry[16], QVariant(1000001));
    EXPECT_FALSE(w->Parametry[14].isValid());
}

TEST(VatRegisterPrint, ReportNamesOnBothSidesOfTheirDates)
{
    struct Przypadek {
        int wariant;
        int wybor;
        bool marza, kwartalny;
        QDate miesiac;
        const char* raport;
        bool podsumowania;
    };
    const Przypadek przypadki[] = {
        {1, 0, false, false, QDate(2004, 4, 1), "RejestrSprzedazyVAT1", false},
        {1, 0, false, false, QDate(2004, 5, 1), "RejestrSprzedazyVAT", false},
        {1, 0, false, false, QDate(2005, 8, 1), "RejestrSprzedazyVAT", false},
        {1, 0, false, false, QDate(2005, 9, 1), "RejestrSprzedazyVAT2", false},
        {1, 0, false, true, QDate(2005, 6, 1), "RejestrSprzedazyVAT", false},
        {1, 0, false, true, QDate(2005, 7, 1), "RejestrSprzedazyVAT2", false},
        {1, 0, false, false, QDate(2009, 12, 1), "RejestrSprzedazyVAT2", false},
        {1, 0, false, false, QDate(2010, 1, 1), "RejestrSprzedazyVAT201001", false},
        {1, 0, false, false, QDate(2011, 1, 1), "RejestrSprzedazyVAT_201101", true},
        {1, 0, false, false, QDate(2012, 12, 1), "RejestrSprzedazyVAT_201101", true},
        {1, 0, false, false, QDate(2013, 1, 1), "RejestrSprzedazyVAT_201301", true},
        {1, 0, true, false, QDate(2009, 12, 1), "RejestrSprzedazyVATMarza", false},
        {1, 0, true, false, QDate(2010, 1, 1), "RejestrSprzedazyVATMarza201001", false},
        {1, 0, true, false, QDate(2011, 1, 1), "RejestrSprzedazyVAT_201101", true},
        {1, 0, true, false, QDate(2013, 12, 1), "RejestrSprzedazyVAT_201301", true},
        {2, 0, false, false, QDate(2004, 4, 1), "RejestrZakupuVAT1", false},
        {3, 0, false, false, QDate(2010, 12, 1), "RejestrZakupuVAT", false},
        {5, 0, false, false, QDate(2011, 1, 1), "RejestrZakupuVAT_201101", true},
        {4, -1, false, false, QDate(2010, 12, 1), "RejestrSprzedazyVAT", false},
        {4, -1, false, false, QDate(2011, 1, 1), "RejestrSprzedazyVAT_201101", true},
        {4, -1, false, false, QDate(2013, 1, 1), "RejestrSprzedazyVAT_201301", true},
        {5, -1, false, false, QDate(2008, 11, 1), "RejestrTransakcjiPozostalychVAT", false},
        {5, -1, false, false, QDate(2008, 12, 1), "RejestrTransakcjiPozostalychVAT200812", false},
        {5, -1, false, false, QDate(2010, 1, 1), "RejestrTransakcjiPozostalychVAT201001", false},
    };
    for (const auto& p : przypadki) {
        auto k = kontekst(p.wariant, p.miesiac);
        k.Marza = p.marza;
        k.KwartalnyVAT = p.kwartalny;
        const auto w = WydrukRejestru(k, p.wybor);
        ASSERT_TRUE(w) << p.raport;
        EXPECT_EQ(w->Raport, QString::fromLatin1(p.raport)) << p.miesiac.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(w->Parametry[30].isValid(), p.podsumowania) << p.raport;
        EXPECT_EQ(w->Parametry[15].isValid(), p.marza) << p.raport;
    }
    // A register of no variant prints nothing before 2014; its lists print.
    EXPECT_FALSE(WydrukRejestru(kontekst(0, QDate(2012, 1, 1)), PrzedRejestr));
    EXPECT_TRUE(WydrukRejestru(kontekst(0, QDate(2012, 1, 1)), PrzedListaTransakcjiKK));
}

} // namespace register_print_test
} // namespace qx::vat
