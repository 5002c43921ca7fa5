// SPDX-License-Identifier: GPL-3.0-or-later
// The book entry of undocumented retail sales: the split of "Księgowanie
// detalu" fills a new entry, which the user then saves or cancels.
#include "book_ui/entry_form/entry_window.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "vat/vat_line.h"
#include <QComboBox>
#include <QLabel>
#include <optional>

namespace qx::book_ui {

namespace {

std::optional<qx::vat::TKsiegowanieDetalu> oczekujacyDetal;

// The line of LinieVAT (23, 22, 12, 8, 7, 5, 5n, 4, 3) of groups 0-3.
constexpr int LinieDo2010[4] = {1, 2, 4, 8};
constexpr int LinieOd2011[4] = {0, 2, 3, 6};

void zaksiegujDetal(const qx::vat::TKsiegowanieDetalu& k)
{
    if (!DataM)
        return;
    oczekujacyDetal = k;
    try {
        // A transaction of its own: nothing else is open around the entry.
        AddRecord(*DataM, 8, nullptr, &DataM->EditCommand, true, true);
    } catch (...) {
        oczekujacyDetal.reset();
        throw;
    }
    oczekujacyDetal.reset();
}

} // namespace

void TFZapisKPVat::zastosujDetal()
{
    if (!oczekujacyDetal || trybEdycji() == TrybEdycji)
        return;
    const qx::vat::TKsiegowanieDetalu k = *oczekujacyDetal;
    oczekujacyDetal.reset();
    // Through the model, as the user's edits go: the window only shows it.
    qx::book::KwotyZapisu& kw = *Model.Kwoty;
    kw.UstawKwoteKsiegi(Currency());
    const bool vat = AktualnaFirma.PlatnikVAT;
    Model.CTypVATChange(vat ? 1 : 0);
    kw.WyczyscKwotyVAT();
    Model.CKolumnaChange(0);
    const int* linie = k.Od2011 ? LinieOd2011 : LinieDo2010;
    for (int i = 0; i < 4; ++i)
        if (qx::vat::LiniaVatZapisu* l = kw.Linia(IdLinii(linie[i])))
            l->UstawKwoty(k.Podzial.Brutto[i], k.Podzial.Vat(i), k.Podzial.Netto[i]);
    // 0 %, ZW, NP (each also recounts the totals and the main line).
    kw.WpiszKwoteStawki(10, k.Podzial.Brutto[4]);
    kw.WpiszKwoteStawki(12, k.Podzial.Brutto[5]);
    kw.WpiszKwoteStawki(13, k.Podzial.Brutto[6]);
    Model.WpiszDateKsiegowania(k.DataKsiegowania);
    Model.Opis = k.Opis;
    Model.NumerDowodu.clear();
    Model.IdKontrahenta = 0;
    Model.RodzajKontrahenta = u'K';
    Model.KontrahentNip.clear();
    Model.KontrahentNazwa.clear();
    Model.KontrahentAdres.clear();
    Pokaz();
    FrKontrahent->WczytajZZapisu(0, u'K', QString(), QString(), QString());
    LabelName->clear();
    CTypVAT->setEnabled(vat);
}

void registerRetailBooking()
{
    qx::vat::UslugiKsiegiDetalu().Zaksieguj = zaksiegujDetal;
}

} // namespace qx::book_ui
