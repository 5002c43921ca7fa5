// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/zus_settlement_ui.h"
#include "core/common/cp1250.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"
#include "framework/browser/record_operations.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/window_helpers.h"
#include "owners/zus_deductions.h"
#include "reports/results/wyniki.h"
#include "payroll/zus_rates.h"
#include "platform/db/connection.h"
#include "shell/menu/menu_commands.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPalette>
#include <QPointer>
#include <QSaveFile>
#include <QTextEdit>

namespace qx::owners_ui {

using owners::Kwota;
using owners::KwotyRozliczeniaZUS;

QString OknoZapisuRozliczenia(QWidget* parent, const QString& proponowana)
{
    // On the heap and guarded: a parent that goes while the dialog runs
    // takes the dialog with it.
    QPointer<QFileDialog> d = new QFileDialog(parent, QStringLiteral("Zapisz plik eksportu"), proponowana,
                                              QStringLiteral("Pliki eksportu do programu Płatnik (*.KDU)"));
    d->setObjectName(QStringLiteral("ZapiszPlikEksportu"));
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setDefaultSuffix(QStringLiteral("KDU"));
    d->selectFile(proponowana);
    const bool wybrano = d->exec() == QDialog::Accepted && d && !d->selectedFiles().isEmpty();
    const QString plik = wybrano ? d->selectedFiles().first() : QString();
    delete d;
    return plik;
}

std::function<QString(QWidget*, const QString&)> WyborPlikuRozliczenia = OknoZapisuRozliczenia;

QString KatalogPlikuRozliczenia(const QString& katalog)
{
    if (!katalog.trimmed().isEmpty())
        return katalog;
    // Never the working folder: the program may run from its source tree.
    const QString dokumenty = TDataM::MyDocumentsDir();
    return !dokumenty.isEmpty() && QDir(dokumenty).exists() ? dokumenty : QDir::homePath();
}

std::function<void()> OtworzDowodSkladek = [] {
    AddRecordSimple(*DataM, 23, nullptr, &DataM->EditCommand, true, 0, false);
};

namespace {

qx::db::Connection& polaczenieRozliczenia()
{
    return DataM->EditConnection.Physical();
}

bool jest(const QString& sql, const QVariantList& w)
{
    return !polaczenieRozliczenia().exec(sql, qx::db::Params(w)).eof();
}

void uwaga(const QString& tekst, unsigned ikona)
{
    PokazKomunikat(tekst, QStringLiteral("Uwaga !"), ikona | MB_OK);
}

bool standardowePodstawy(const QDate& od)
{
    return jest(QStringLiteral("select 1 from RV_PODSTAWA_ZUS_UDZIALOWCA where ID_UDZIALOWCA = 0 and DATA_OD <= ?"),
                {od});
}

} // namespace

bool ZapiszPlikRozliczenia(const QString& tekst, const QString& katalog, const QDate& od, QString* zapisany)
{
    if (zapisany)
        zapisany->clear();
    const QString proponowana = QDir(KatalogPlikuRozliczenia(katalog)).filePath(owners::NazwaPlikuRozliczenia(od));
    const QString sciezka = WyborPlikuRozliczenia ? WyborPlikuRozliczenia(QApplication::activeWindow(), proponowana)
                                                  : OknoZapisuRozliczenia(QApplication::activeWindow(), proponowana);
    if (sciezka.isEmpty())
        return true;
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(DoCp1250(t)) < 0 || !plik.commit()) {
        uwaga(QStringLiteral("Nie mogę utworzyć pliku : ") + sciezka, MB_ICONERROR);
        return false;
    }
    if (zapisany)
        *zapisany = QDir::toNativeSeparators(sciezka);
    return true;
}

QString OpisPlikuRozliczenia(const QString& zapisany)
{
    return zapisany.isEmpty()
               ? QStringLiteral("Pliku rozliczenia nie zapisano (anulowano wybór pliku).")
               : QStringLiteral("Plik rozliczenia zapisano jako:\n") + zapisany
                     + QStringLiteral("\nWczytaj go w programie Płatnik i stamtąd wyślij do ZUS.");
}

void KsiegujSkladkiZUS(const KwotyRozliczeniaZUS& k, int typKsiegowaniaPlac, const QDate& od, int idZdarzenia)
{
    KontekstNowegoDW.Wyczysc();
    auto& lista = KontekstNowegoDW.MyCreator.ListaOpisow;
    auto pracownikow = [&](int e, const QString& opis) {
        if (Kwota(k, e) != Currency())
            lista << TPozycjeOpis{opis, Kwota(k, e), 0};
    };
    if (typKsiegowaniaPlac == 2) {
        pracownikow(15, QStringLiteral("Emerytalne pracowników (ubezpieczony)"));
        pracownikow(16, QStringLiteral("Rentowe pracowników (ubezpieczony)"));
        pracownikow(17, QStringLiteral("Chorobowe pracowników (ubezpieczony)"));
        pracownikow(18, QStringLiteral("Wypadkowe pracowników (ubezpieczony)"));
    }
    pracownikow(3, QStringLiteral("Emerytalne pracowników (płatnik)"));
    pracownikow(4, QStringLiteral("Rentowe pracowników (płatnik)"));
    pracownikow(7, QStringLiteral("Wypadkowe pracowników (płatnik)"));
    pracownikow(8, QStringLiteral("Chorobowe pracowników (płatnik)"));
    pracownikow(5, QStringLiteral("FP pracowników"));
    pracownikow(6, QStringLiteral("FGŚP"));
    // The owners' kinds only above 0.0001.
    auto wlascicieli = [&](int e, const QString& opis) {
        if (Kwota(k, e) > Currency::fromRaw(1))
            lista << TPozycjeOpis{opis, Kwota(k, e), 0};
    };
    wlascicieli(9, QStringLiteral("Emerytalne właścicieli"));
    wlascicieli(10, QStringLiteral("Rentowe właścicieli"));
    wlascicieli(11, QStringLiteral("Chorobowe właścicieli"));
    wlascicieli(12, QStringLiteral("Wypadkowe właścicieli"));
    wlascicieli(13, QStringLiteral("FP właścicieli"));
    KontekstNowegoDW.IdZrodla = IdZrodlaDW(4);
    KontekstNowegoDW.IdZdarzenia = idZdarzenia;
    KontekstNowegoDW.Opis1 = QStringLiteral("Składki ZUS za miesiąc: ") + MiesiacRok(od);
    KontekstNowegoDW.OpisPozycji = true;
    KontekstNowegoDW.Zaksieguj = true;
    OtworzDowodSkladek();
}

QString WpiszSkladkiUdzialowca(const QDate& od, const owners::TSkladkiWlasne& wlasne)
{
    auto& c = polaczenieRozliczenia();
    const owners::TSkladkiDoEwidencji s = owners::SkladkiDoEwidencji(c, AktualnyUdzialowiec.Id, od, wlasne);
    const QString okno = s.Ryczalt ? QStringLiteral("„Osoba → Odliczenia od podatku zryczałtowanego”")
                                   : QStringLiteral("„Osoba → Składniki formularza zaliczki na podatek dochodowy”");
    QString t;
    if (!wlasne.Jest || s.Pozycje.isEmpty()) {
        t = QStringLiteral("Rozliczenie nie zawiera składek udziałowca do odliczenia.");
    } else {
        try {
            owners::WpiszSkladkiDoEwidencji(c, AktualnyUdzialowiec.Id, s);
        } catch (const EMessOut& e) {
            return QStringLiteral("Składek nie wpisano do ewidencji odliczeń: ") + e.message()
                   + QStringLiteral("\nWpisz je sam w oknie ") + okno + u'.';
        }
        t = QStringLiteral("Składki za ") + MiesiacRok(od)
            + QStringLiteral(" wpisano do ewidencji odliczeń z miesiącem odliczenia ") + MiesiacRok(s.Miesiac) + u':';
        for (const owners::TPozycjaSkladek& p : s.Pozycje)
            t += QStringLiteral("\n - ") + p.Opis + QStringLiteral(": ") + FormatujKwote(p.Kwota) + QStringLiteral(" zł");
    }
    if (!s.BezZdrowotnej.isEmpty())
        t += u'\n' + s.BezZdrowotnej;
    t += QStringLiteral("\nSkładki odlicza się w miesiącu ich zapłaty: jeśli zapłacisz je w innym miesiącu, zmień "
                        "miesiąc odliczenia w oknie ")
         + okno + u'.';
    if (!s.Ryczalt)
        t += QStringLiteral("\nZaliczkę z tymi składkami oblicza okno „Osoba → Zaliczka na podatek dochodowy wg zasad "
                            "ogólnych” (przycisk „Oblicz”).");
    return t;
}

void mRozliczenieZUSFirmyClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.RozlZUS"))
        || !SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.DowWewn.Dod")))
        return;
    const QDate od = AktualnyMiesiac, doDnia = AktualnyKoniecMiesiaca;
    if (jest(QStringLiteral("select 1 from RV_V_ROZLICZENIE_ZUS where ID_FIRMY_POWIAZANEJ = ?"), {AktualnaFirma.Id})
        && !standardowePodstawy(od)) {
        uwaga(QStringLiteral("Wypełnij podstawy ZUS (standardowe) dla obowiązującego okresu !\nOperacja ta jest "
                             "dokonywana w kontekście udziałowca."),
              MB_ICONWARNING);
        return;
    }
    const bool ksiega = AktualnaFirma.IdRodzaju == 1;
    int typ = 0, zdarzenie = 0;
    if (ksiega) {
        typ = PayrollBookingType(*DataM, true, [] { UruchomPozycjeMenu(QStringLiteral("mParametryKsiegowania")); });
        if (typ == 0)
            return;
        zdarzenie = IdZdarzeniaAutomatycznego(4, AktualnaFirma.Id);
        if (zdarzenie == 0) {
            uwaga(QStringLiteral("Zdefiniuj zdarzenie dla księgowania ZUS w konfiguracji !"), MB_ICONWARNING);
            return;
        }
    }
    KwotyRozliczeniaZUS k{};
    if (!payroll::PobierzStawkiZUS(od))
        return;
    k[0] = payroll::BiezaceStawkiZUS.Wypadkowe;
    k[1] = payroll::BiezaceStawkiZUS.FP;
    k[2] = payroll::BiezaceStawkiZUS.FGSP;
    const QString tekst = owners::EksportujRozliczenieZUS(AktualnaFirma.Id, true, k, od, doDnia);
    if (tekst.isEmpty()) {
        uwaga(QStringLiteral("Brak danych rozliczeniowych"), MB_ICONWARNING);
        return;
    }
    QString zapisany;
    const bool zapisano = ZapiszPlikRozliczenia(tekst, AktualnaFirma.KatalogDokumentow, od, &zapisany);
    // The owners settled with the firm: their registers are theirs to fill.
    Currency wlascicieli;
    for (int e = 9; e <= 13; ++e)
        wlascicieli += Kwota(k, e);
    QString t = zapisano && !zapisany.isEmpty() ? OpisPlikuRozliczenia(zapisany) : QString();
    if (wlascicieli > Currency())
        t += (t.isEmpty() ? QString() : QStringLiteral("\n\n"))
             + QStringLiteral("Składki właścicieli rozliczanych z firmą nie trafiają do ich ewidencji odliczeń. "
                              "Właściciel, który odlicza je od dochodu, wpisuje je w swoim kontekście w oknie „Osoba → "
                              "Składniki formularza zaliczki na podatek dochodowy”; tych składek nie księguje się "
                              "wtedy w koszty.");
    if (!t.isEmpty())
        PokazKomunikat(t, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    if (ksiega)
        KsiegujSkladkiZUS(k, typ, od, zdarzenie);
}

void mRozliczenieZUSUdzialowcaClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.RozlZUS")))
        return;
    const QDate od = AktualnyMiesiac, doDnia = AktualnyKoniecMiesiaca;
    if (!jest(QStringLiteral("select 1 from RV_PODSTAWA_ZUS_UDZIALOWCA where ID_UDZIALOWCA = 0"), {})) {
        uwaga(QStringLiteral("Wypełnij wartości podstaw ubezpieczeń społecznych i zdrowotnych dla udziałowców."),
              MB_ICONWARNING);
        return;
    }
    if (!standardowePodstawy(od)) {
        uwaga(QStringLiteral("Wypełnij podstawy ZUS (standardowe) dla obowiązującego okresu !"), MB_ICONINFORMATION);
        return;
    }
    auto r = polaczenieRozliczenia().exec(
        QStringLiteral("select v.ID_FIRMY_POWIAZANEJ, v.SPOSOB_ROZLICZANIA_ZUS, v.ZRODLO, COALESCE(f.NAZWA_PELNA, '') "
                       "from RV_V_ROZLICZENIE_ZUS v left join FIRMA f on f.ID_FIRMY = v.ID_FIRMY_POWIAZANEJ "
                       "where v.ID_UDZIALOWCA = ? order by v.ZRODLO desc"),
        qx::db::Params(QVariantList{AktualnyUdzialowiec.Id}));
    if (r.eof()) {
        uwaga(QStringLiteral("Ten udziałowiec nie ma uaktywnionej opcji rozliczania ZUS"), MB_ICONINFORMATION);
        return;
    }
    if (r.value(0).toInt() != 0) {
        while (!r.eof() && r.value(2).toString().startsWith(u'Z'))
            r.next();
        if (!r.eof() && r.value(1).toInt() == 2) {
            uwaga(QStringLiteral("Ten udziałowiec rozlicza ZUS razem z firmą o nazwie :\n'") + r.value(3).toString()
                      + QStringLiteral("'.\nAby ją rozliczyć należy wejść do jej kontekstu."),
                  MB_ICONINFORMATION);
            return;
        }
    }
    KwotyRozliczeniaZUS k{};
    if (!payroll::PobierzStawkiZUS(od))
        return;
    owners::TSkladkiWlasne wlasne;
    const QString tekst = owners::EksportujRozliczenieZUS(AktualnyUdzialowiec.Id, false, k, od, doDnia, &wlasne);
    if (tekst.isEmpty()) {
        uwaga(QStringLiteral("Brak danych rozliczeniowych"), MB_ICONWARNING);
        return;
    }
    QString zapisany;
    if (!ZapiszPlikRozliczenia(tekst, AktualnyUdzialowiec.KatalogDokumentow, od, &zapisany))
        return;
    PokazKomunikat(OpisPlikuRozliczenia(zapisany) + QStringLiteral("\n\n") + WpiszSkladkiUdzialowca(od, wlasne),
                   QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

void mUbezpieczeniClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.Ubezp")))
        return;
    TFWyniki& w = Wyniki();
    w.Memo->clear();
    w.setWindowTitle(QStringLiteral("Wykaz ubezpieczonych"));
    const QColor kolor = w.Memo->palette().color(QPalette::WindowText);
    for (const QString& l :
         owners::WykazUbezpieczonych(polaczenieRozliczenia(), AktualnaFirma.Id, AktualnyMiesiac, AktualnyKoniecMiesiaca))
        DodajLinieRichEdit(w.Memo, l, kolor, TStylCzcionki(), 0, TNumeracja::Brak, Qt::AlignLeft);
    w.UstawUprawnieniaIPokaz(QStringLiteral("RV.Fm.Op.Plac.Ubezp.WysylEx"), QStringLiteral("RV.Fm.Op.Plac.Ubezp.WysylEx"),
                             QStringLiteral("RV.Fm.Op.Plac.Ubezp.Druk"));
}

} // namespace qx::owners_ui
