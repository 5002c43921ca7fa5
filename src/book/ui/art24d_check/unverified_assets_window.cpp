// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/art24d_check/unverified_assets_window.h"
#include "book_ui/art24d_check/tree_markup.h"
#include "book_ui/art24d_check/tree_print.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/ui/application_exception.h"
#include "framework/forms/window_helpers.h"
#include "framework/grid/db_grid.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace qx::book_ui {

namespace {

constexpr int Tlo = 16708593;

} // namespace

TFSrodkiTrwaleNieprzypisane::TFSrodkiTrwaleNieprzypisane(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FSrodkiTrwaleNieprzypisane"));
    setWindowTitle(QStringLiteral("Środki trwałe wymagające weryfikacji przypisania do dokumentów księgowych"));
    Rozciagliwa = true;
    resize(800, 560);
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    LabelName->setText(QString());


    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    FTV = new TFlyTreeView(Klient);
    FTV->setObjectName(QStringLiteral("FTV"));
    FTV->setWordWrap(true);
    QPalette p = FTV->palette();
    p.setColor(QPalette::Base, TQXDBGrid::KolorWindows(Tlo));
    FTV->setPalette(p);
    uklad->addWidget(FTV);

    auto* dol = qobject_cast<QBoxLayout*>(Panel1->layout());
    btDrukuj = new TQXButton(QStringLiteral("Drukuj"), Panel1);
    btDrukuj->setObjectName(QStringLiteral("btDrukuj"));
    btDrukuj->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    lbDrukuj = new QLabel(QStringLiteral("Ctrl+D"), Panel1);
    if (dol) {
        dol->insertWidget(0, btDrukuj);
        dol->insertWidget(0, lbDrukuj);
    }
    connect(btDrukuj, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { btDrukujClick(); }); });

    dsSumowanie.Connection = &DataM->BrowseConnection;
    dsSumowanie.Close();
    FTV->clear();
}

void TFSrodkiTrwaleNieprzypisane::utworzKolumny()
{
    UtworzKolumnyDrzewa(FTV, {{QStringLiteral("Nazwa firmy\nNazwa środka trwałego"), KolumnaTekst},
                              {QStringLiteral("Zweryfikowane"), KolumnaTekst},
                              {QStringLiteral("Dokument\nprzypisany"), KolumnaTekst}});
    // The header says what the first column's captions show: firms in red
    // underline, assets plain.
    FTV->headerItem()->setForeground(0, QBrush(Qt::red));
    QFont f = FTV->headerItem()->font(0);
    f.setUnderline(true);
    FTV->headerItem()->setFont(0, f);
}

void TFSrodkiTrwaleNieprzypisane::Wczytaj(int idFirmy)
{
    dsSumowanie.Close();
    dsSumowanie.Connection = &DataM->BrowseConnection;
    dsSumowanie.CommandText = QStringLiteral("exec RV_24D_PRZYPISANIE_ST_DO_ZAPISOW ?");
    dsSumowanie.Parameters = qx::db::Params(QVariantList{idFirmy});
    dsSumowanie.Open();
    FTV->clear();
    utworzKolumny();
    OpisWierszyDrzewa opis;
    opis.PoleId = QStringLiteral("ID");
    opis.PoleRodzica = QStringLiteral("ID");
    opis.PoleTekstu = QStringLiteral("ID_FIRMY");
    // No money column is shown: the pattern formats nothing here.
    opis.FormatLiczb = QStringLiteral("# ### ##0.00");
    opis.PoleRodzaju = QStringLiteral("JakDrukowac");
    opis.Kolumny = {{QStringLiteral("ZWERYFIKOWANE"), KolumnaTekst}, {QStringLiteral("DOKUMENT_PRZYPISANY"), KolumnaTekst}};
    WypelnijDrzewoZDanych(FTV, dsSumowanie, nullptr, &opis);
    // The captions are markup; the other cells are the database's texts.
    for (QTreeWidgetItemIterator it(FTV); *it; ++it)
        for (int k = 0; k < FTV->columnCount(); ++k) {
            const QString t = (*it)->text(k);
            (*it)->setText(k, ZnacznikiDrzewaNaHtml(k == 0 ? t : t.toHtmlEscaped()));
        }
    UstawRozwiniecieDoPoziomu(FTV, -1);
    // At least as wide as the captions; the rich texts measured by their words.
    DopasujKolumnyDoTresci(FTV);
}

void TFSrodkiTrwaleNieprzypisane::DrukujNaglowek(int szerokosc)
{
    Wyniki().Memo->clear();
    DopiszLinieWynikow(QString(szerokosc, u'='));
    DopiszLinieWynikow(QStringLiteral("Na dzień    :\t") + FormatujDate(QDate::currentDate(), u"dd MMMM yyyy"));
    DopiszLinieWynikow(QString(szerokosc, u'='));
    DopiszLinieWynikow(QString());
}

void TFSrodkiTrwaleNieprzypisane::DrukujSeparator(int szerokosc)
{
    DopiszLinieWynikow(QString());
    DopiszLinieWynikow(QString());
    DopiszLinieWynikow(QString(szerokosc, u'-'));
}

void TFSrodkiTrwaleNieprzypisane::Drukuj()
{
    const QFont dawna = FTV->font();
    QFont stala = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    stala.setPointSize(dawna.pointSize());
    FTV->setFont(stala);
    DopasujKolumnyDoTresci(FTV);
    // The captions keep no markup from here on.
    for (QTreeWidgetItemIterator it(FTV); *it; ++it)
        (*it)->setText(0, TekstKomorki(*it, 0));
    const SzerokosciDrzewa s = PoliczSzerokosci(FTV);
    DrukujNaglowek(s.Razem);
    DrukujSeparator(s.Razem);
    DopiszWierszeDrzewa(Wyniki().Memo, FTV, s, false, false);
    TFWyniki& w = Wyniki();
    UstawRozmiarCzcionki(w.Memo, dawna.pointSize());
    w.Panel1->show();
    w.Pokaz();
    FTV->setFont(dawna);
}

void PokazSrodkiTrwaleNieprzypisane(QWidget* owner, int idFirmy)
{
    TFSrodkiTrwaleNieprzypisane okno(owner);
    okno.Wczytaj(idFirmy);
    okno.exec();
}

} // namespace qx::book_ui
