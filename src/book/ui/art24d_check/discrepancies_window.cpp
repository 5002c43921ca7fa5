// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/art24d_check/discrepancies_window.h"
#include "book_ui/art24d_check/tree_markup.h"
#include "book_ui/art24d_check/tree_print.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/window_helpers.h"
#include "framework/grid/db_grid.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace qx::book_ui {

namespace {

constexpr int WysokoscWiersza = 45;
constexpr int TloFirmy = 15460333;
constexpr int TloGrupy = 15921906;

QString escapuj(QString t)
{
    t.replace(u'&', QStringLiteral("&amp;"));
    t.replace(u'<', QStringLiteral("&lt;"));
    t.replace(u'>', QStringLiteral("&gt;"));
    return t;
}

void wyglad(QTreeWidgetItem* w, int tlo, bool pogrubiony)
{
    const QBrush pedzel(TQXDBGrid::KolorWindows(tlo));
    QFont f = w->font(0);
    f.setBold(pogrubiony);
    for (int k = 0; k <= TFBledy24PDOF::KolAkceptuj; ++k) {
        w->setBackground(k, pedzel);
        w->setForeground(k, QBrush(Qt::black));
        w->setFont(k, f);
    }
}

void naZaznaczany(QTreeWidgetItem* w)
{
    w->setFlags(w->flags() | Qt::ItemIsUserCheckable);
    w->setCheckState(TFBledy24PDOF::KolAkceptuj, Qt::Unchecked);
    w->setText(TFBledy24PDOF::KolStan, QStringLiteral("0"));
    w->setSizeHint(0, QSize(0, WysokoscWiersza));
}

} // namespace

TFBledy24PDOF::TFBledy24PDOF(QWidget* owner) : TFFormatka(owner)
{
    UstawOknoListy(*this, QStringLiteral("FBledy24PDOF"), QStringLiteral("Rozbieżności w zapisach związane z art 24d PDOF"),
                   QSize(1000, 640));
    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    FT2 = UtworzDrzewoListy(Klient, QStringLiteral("FT2"));
    UtworzKolumnyDrzewa(FT2, {{QStringLiteral("Firma"), KolumnaTekst},
                              {QStringLiteral("Rodzaj błędu"), KolumnaTekst},
                              {QStringLiteral("Nr Dokumentu"), KolumnaTekst},
                              {QStringLiteral("Data"), KolumnaData},
                              {QStringLiteral("Rekomendacja"), KolumnaTekst},
                              {QStringLiteral("Akceptuj rekomendację"), KolumnaZnacznik},
                              {QString(), KolumnaTekst}});
    FT2->setColumnHidden(KolStan, true);
    uklad->addWidget(FT2, 1);

    pnPrzyciski = new QWidget(Klient);
    pnPrzyciski->setObjectName(QStringLiteral("pnPrzyciski"));
    auto* przyciski = new QHBoxLayout(pnPrzyciski);
    btUruchom = new QPushButton(QStringLiteral("Uruchom"), pnPrzyciski);
    btUruchom->setObjectName(QStringLiteral("btUruchom"));
    btUruchom->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    lbUruchom = new QLabel(QStringLiteral("Ctrl+U"), pnPrzyciski);
    BDrukuj = new QPushButton(QStringLiteral("Podgląd wydruku"), pnPrzyciski);
    BDrukuj->setObjectName(QStringLiteral("BDrukuj"));
    BDrukuj->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    BDrukuj->hide();
    przyciski->addWidget(lbUruchom);
    przyciski->addWidget(btUruchom);
    przyciski->addStretch();
    przyciski->addWidget(BDrukuj);
    uklad->addWidget(pnPrzyciski);

    reLegenda = new QTextEdit(Klient);
    reLegenda->setObjectName(QStringLiteral("reLegenda"));
    reLegenda->setReadOnly(true);
    reLegenda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reLegenda->setFixedHeight(70);
    uklad->addWidget(reLegenda);

    connect(btUruchom, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { btUruchomClick(); }); });
    connect(BDrukuj, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
    connect(FT2, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* w, int kolumna) {
        if (!zmiana_ && kolumna == KolAkceptuj)
            FT2MouseUp(w);
    });
}

QString TFBledy24PDOF::OpisRozbieznosci(int punkt)
{
    const QString opis = qx::book::OpisPunktu24d(punkt);
    if (opis.isEmpty())
        return {};
    return opis + u'\n' + QStringLiteral("<b><color=clRed>rekomendacja</b> - ") + qx::book::RekomendacjaPunktu24d(punkt)
           + QStringLiteral("</color>");
}

int TFBledy24PDOF::RodzajNaprawy(int punkt)
{
    return qx::book::RodzajNaprawyPunktu24d(punkt);
}

void TFBledy24PDOF::PobierzDane()
{
    FT2->clear();
    dsSumowanie.Close();
    dsSumowanie.Connection = &DataM->BrowseConnection;
    dsSumowanie.CommandText = QStringLiteral("exec RV_ListaBlednych24dPDOF ?, ?, ?");
    dsSumowanie.Parameters = qx::db::Params(QVariantList{IdFirmy, DataKontroli, qx::book::WszystkieRodzaje24d});
    dsSumowanie.Open();
}

void TFBledy24PDOF::Odswiez()
{
    TWaitCursor klepsydra;
    PobierzDane();
    reLegenda->clear();
    if (dsSumowanie.Eof()) {
        PokazKomunikat(QStringLiteral("Nie znaleziono żadnych zapisów ani dowodów wewnętrznych wymagających "
                                      "skorygowania na dzień ")
                           + FormatujDate(DataKontroli, u"dd MMMM yyyy"),
                       QStringLiteral("Informacja"), MB_OK);
        BrakRozbieznosci = true;
        if (isVisible())
            done(mrCancel);
        return;
    }
    ZbudujDrzewo();
    DopasujKolumnyDoTresci(FT2);
}

void TFBledy24PDOF::ZbudujDrzewo()
{
    const QSignalBlocker blokada(FT2);
    zmiana_ = true;
    int poprzedni = -1;
    TFlyTreeNode* firma = nullptr;
    TFlyTreeNode* grupa = nullptr;
    for (; !dsSumowanie.Eof(); dsSumowanie.Next()) {
        const int id = dsSumowanie.FieldByName(QStringLiteral("ID")).AsInteger();
        const int punkt = dsSumowanie.FieldByName(QStringLiteral("Punkt")).AsInteger();
        const int typ = dsSumowanie.FieldByName(QStringLiteral("TypPozycji")).AsInteger();
        const QString data = FormatujDate(dsSumowanie.FieldByName(QStringLiteral("Data")).AsDate(), u"yyyy-MM-dd");
        const QString numer = dsSumowanie.FieldByName(QStringLiteral("Numer")).AsString();
        const QString nazwa = dsSumowanie.FieldByName(QStringLiteral("Nazwa")).AsString();
        if (punkt == 0) {
            firma = FT2->AddChild(nullptr, ZnacznikiDrzewaNaHtml(QStringLiteral("<b><color=clNavy>") + escapuj(nazwa)
                                                                 + QStringLiteral("</color></b>")));
            naZaznaczany(firma);
            wyglad(firma, TloFirmy, true);
            grupa = nullptr;
            poprzedni = 0;
            continue;
        }
        if (punkt != poprzedni || !grupa) {
            grupa = FT2->AddChild(firma, QString());
            grupa->setText(KolRodzaj, ZnacznikiDrzewaNaHtml(OpisRozbieznosci(punkt)));
            naZaznaczany(grupa);
            wyglad(grupa, TloGrupy, false);
        }
        TFlyTreeNode* dokument = FT2->AddChild(grupa, QString());
        dokument->setText(KolNumer, ZnacznikiDrzewaNaHtml(escapuj(numer)));
        dokument->setText(KolData, data);
        dokument->SetData(std::make_unique<DaneRozbieznosci>(id, typ, punkt, RodzajNaprawy(punkt)));
        naZaznaczany(dokument);
        poprzedni = punkt;
    }
    zmiana_ = false;
    RozwinDrzewoDoPoziomu(FT2, true, -1);

    DodajLinieRichEdit(reLegenda, QStringLiteral("Oznaczenie skrótów"), QColor(Qt::red), TStylCzcionki{true},
                       0, TNumeracja::Punktor, Qt::AlignLeft);
    DodajLinieRichEdit(reLegenda, QStringLiteral("DW - dowód wewnętrzny"),
                       reLegenda->palette().color(QPalette::WindowText), TStylCzcionki{}, 0, TNumeracja::Brak,
                       Qt::AlignLeft);
}

void TFBledy24PDOF::ustawZaznaczeniaZeStanu()
{
    zmiana_ = true;
    for (QTreeWidgetItemIterator it(FT2); *it; ++it) {
        Qt::CheckState s = Qt::Unchecked;
        switch (StanKomorki((*it)->text(KolStan))) {
        case StanZaznaczenia::Zaznaczony:
            s = Qt::Checked;
            break;
        case StanZaznaczenia::Mieszany:
            s = Qt::PartiallyChecked;
            break;
        default:
            break;
        }
        (*it)->setCheckState(KolAkceptuj, s);
    }
    zmiana_ = false;
}

void TFBledy24PDOF::FT2MouseUp(QTreeWidgetItem* wezel)
{
    if (!wezel)
        return;
    // A partly ticked row ticked again ticks its whole subtree.
    const bool zaznaczony = wezel->checkState(KolAkceptuj) != Qt::Unchecked;
    zmiana_ = true;
    wezel->setText(KolStan, zaznaczony ? QStringLiteral("1") : QStringLiteral("0"));
    FT2->setCurrentItem(wezel);
    zmiana_ = false;
    UzgodnijZaznaczenieWKolumnie(FT2, KolStan);
    ustawZaznaczeniaZeStanu();
}

QList<qx::book::Naprawa24d> TFBledy24PDOF::ZaakceptowaneNaprawy() const
{
    QList<qx::book::Naprawa24d> naprawy;
    for (QTreeWidgetItemIterator it(FT2); *it; ++it) {
        if (PoziomWezla(*it) != 2 || (*it)->checkState(KolAkceptuj) != Qt::Checked)
            continue;
        const TFlyTreeNode* n = TFlyTreeView::Node(*it);
        if (const auto* d = n ? dynamic_cast<const DaneRozbieznosci*>(n->Data()) : nullptr)
            naprawy.append({d->RodzajNaprawy, d->ID});
    }
    return naprawy;
}

void TFBledy24PDOF::btUruchomClick()
{
    {
        TWaitCursor klepsydra;
        // All of them or none: an error leaves the tree as it is.
        qx::book::WykonajNaprawy24d(DataM->EditConnection.Physical(), ZaakceptowaneNaprawy());
    }
    Odswiez();
    TZbiorTypow typy;
    typy.Dodaj(8);
    typy.Dodaj(102);
    RefreshBrowsers(typy, true);
}

void TFBledy24PDOF::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_F10 || key == Qt::Key_Escape) {
        key = 0;
        done(mrOk);
        return;
    }
    TFFormatka::FormKeyDown(key, shift);
}

void TFBledy24PDOF::DrukujNaglowek(int szerokosc)
{
    Wyniki().Memo->clear();
    DopiszLinieWynikow(QString(szerokosc, u'='));
    DopiszLinieWynikow(QStringLiteral("Firma   :\t") + AktualnaFirma.Nazwa);
    DopiszLinieWynikow(QStringLiteral("Rejestr :\t"));
    DopiszLinieWynikow(QString(szerokosc, u'='));
    DopiszLinieWynikow(QString());
}

void TFBledy24PDOF::DrukujLegende(int szerokosc)
{
    DopiszLinieWynikow(QString(szerokosc, u'-'));
    for (const QString& l : reLegenda->toPlainText().split(u'\n'))
        DopiszLinieWynikow(l);
}

void TFBledy24PDOF::Drukuj()
{
    const SzerokosciDrzewa s = PoliczSzerokosci(FT2);
    DrukujNaglowek(s.Razem);
    DopiszWierszeDrzewa(Wyniki().Memo, FT2, s, true, true);
    DrukujLegende(s.Razem);
    TFWyniki& w = Wyniki();
    UstawRozmiarCzcionki(w.Memo, FT2->font().pointSize());
    w.setWindowTitle(QString());
    w.Panel1->show();
    w.Pokaz();
}

void PokazRozbieznosci24d(QWidget* owner, int idFirmy, const QDate& data)
{
    TFBledy24PDOF okno(owner);
    okno.IdFirmy = idFirmy;
    okno.DataKontroli = data;
    okno.Odswiez();
    if (!okno.BrakRozbieznosci)
        okno.exec();
}

} // namespace qx::book_ui
