// SPDX-License-Identifier: GPL-3.0-or-later
// The entry window's deduction month, the art. 28b / art. 100 box and the
// per-rate summary of "Poz&ycje VAT". The rules are the model's
// (FormularzZapisu); the window builds the controls, forwards the user's
// edits and mirrors the state.
#include "book_ui/entry_form/entry_window.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "framework/frames/month_year_combo.h"
#include "vat/rates.h"
#include "vat_ui/rate_summary_frame.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace qx::book_ui {

using namespace qx::book;

void TFZapisKPVat::zbudujMiesiacOdliczenia(QGroupBox* grupa)
{
    auto* o = qobject_cast<QBoxLayout*>(grupa->layout());
    LMiesiacOdliczenia = new QLabel(QStringLiteral("M-c odliczenia VAT"), grupa);
    LMiesiacOdliczenia->setObjectName(QStringLiteral("LMiesiacOdliczenia"));
    CMiesiacOdliczeniaFr = new TfrMonthYearCombo(grupa);
    CMiesiacOdliczeniaFr->setObjectName(QStringLiteral("CMiesiacOdliczeniaFr"));
    pnOdliczenieWgRozrach =
        new QLabel(QStringLiteral("Data odliczenia VAT ustawiana automatycznie po rozliczeniu dokumentu"), grupa);
    pnOdliczenieWgRozrach->setObjectName(QStringLiteral("pnOdliczenieWgRozrach"));
    pnOdliczenieWgRozrach->setWordWrap(true);
    pnOdliczenieWgRozrach->setFrameShape(QFrame::Panel);
    pnOdliczenieWgRozrach->hide();
    if (o) {
        o->addWidget(LMiesiacOdliczenia);
        o->addWidget(CMiesiacOdliczeniaFr);
        o->addWidget(pnOdliczenieWgRozrach);
    }
}

QCheckBox* TFZapisKPVat::zbudujArt28Art100(QWidget* rodzic)
{
    CArt28Art100 = new QCheckBox(QStringLiteral("Art. 100 ust.1 pkt 4"), rodzic);
    CArt28Art100->setObjectName(QStringLiteral("CArt28Art100"));
    CArt28Art100->hide();
    return CArt28Art100;
}

void TFZapisKPVat::polaczOdliczenie()
{
    TfrMonthYearCombo* m = CMiesiacOdliczeniaFr;
    connect(m->cbOkreslony, &QCheckBox::clicked, this,
            [this](bool b) { edycja([this, b] { Model.cbOkreslonyOdliczeniaClick(b); }); });
    connect(m->cbMiesiace, &QComboBox::activated, this,
            [this](int i) { edycja([this, i] { Model.WybierzMiesiacOdliczenia(i); }); });
    // The year shown from the model comes back here unchanged: only a new
    // one is the user's.
    connect(m->csRok, &QSpinBox::valueChanged, this, [this](int r) {
        if (r != Model.MiesiacOdliczenia.Rok())
            edycja([this, r] { Model.WpiszRokOdliczenia(r); });
    });
    connect(CArt28Art100, &QCheckBox::clicked, this,
            [this](bool b) { edycja([this, b] { Model.CArt28Art100Click(b); }); });
}

void TFZapisKPVat::pokazOdliczenie()
{
    const FormularzZapisu& m = Model;
    CMiesiacOdliczeniaFr->UstawStan(m.MiesiacOdliczenia);
    CMiesiacOdliczeniaFr->setVisible(m.Odliczenie.MiesiacWidoczny);
    LMiesiacOdliczenia->setVisible(m.Odliczenie.MiesiacWidoczny);
    pnOdliczenieWgRozrach->setVisible(m.Odliczenie.PanelWgRozrachunkuWidoczny);
    CArt28Art100->setVisible(m.PolaTypu.Art28Art100Widoczny);
    if (!m.PolaTypu.Art28Art100.isEmpty())
        CArt28Art100->setText(m.PolaTypu.Art28Art100);
    CArt28Art100->setChecked(m.Art28Art100);
}

void TFZapisKPVat::przygotujPodsumowanie()
{
    // One value column per rate of the list but the two that hold none.
    FrPodsumowanieWStawkach->PrzygotujKolumny(int(qx::vat::StawkiVAT.Stawki().size()) - 2);
}

void TFZapisKPVat::PrzeliczPodsumowanieStawek()
{
    const int id = PobierzIdObiektu();
    const QString ids = id > 0 ? IdentyfikatoryPodsumowaniaStawek(polaczeniePozycji(), id,
                                                                    Model.KodTypu() == TypWielePozycji)
                               : QString();
    // "Su&muj" down: the frame sums the positions. It hides itself for a
    // current id that names no entry, so it is given the entry's own while
    // there are positions to show.
    vat_ui::TFrPodsumowaniaWStawkach* p = FrPodsumowanieWStawkach;
    p->sbZaznaczone->setChecked(true);
    p->IdZaznaczonych.clear();
    p->UstawZapis(ids, ids.isEmpty() ? QStringLiteral("0") : QString::number(id), false);
}

} // namespace qx::book_ui
