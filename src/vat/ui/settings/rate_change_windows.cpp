// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/settings/rate_change_windows.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/filters/declaration_conditions.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "framework/progress/progress.h"
#include "platform/db/connection.h"
#include "vat/settings/rate_change.h"
#include "vat/settings/rate_conditions.h"
#include "vat_ui/rate_list_controls.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace qx::vat_ui {

// Changes the VAT rate of chosen business events, either in the events or in copies of them. The
// list window gathers the ids of the marked rows, or of the current row, and leaves them as text
// in the shared parameter ZdarzeniaDoZmianyVAT. The dialog reads that parameter in its
// constructor, so it must be stored before the dialog is created. On confirmation the dialog
// checks the rate and passes ids and options to the VAT module, which does the change, and the
// list is then refreshed.
TFZmianaVAT::TFZmianaVAT(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FZmianaVAT"));
    setWindowTitle(QStringLiteral("Zmiana stawek VAT w zdarzeniach"));
    LabelName->setText(QString());
    LName->setText(QString());
    auto* uklad = new QVBoxLayout(Klient);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(new QLabel(QStringLiteral("Zmień stawki VAT w zdarzeniach na : "), Klient));
    LBStawkiVAT = new QComboBox(Klient);
    LBStawkiVAT->setObjectName(QStringLiteral("LBStawkiVAT"));
    WypelnijListe(LBStawkiVAT, false);
    // No rate is preselected, so the user has to make a deliberate choice; without one, BOKClick
    // passes an empty text to the rate check.
    LBStawkiVAT->setCurrentIndex(-1);
    wiersz->addWidget(LBStawkiVAT);
    wiersz->addStretch();
    uklad->addLayout(wiersz);
    // Creates a check box, adds it to the column layout in call order and returns it for the
    // member. The name is read as Latin-1, so it should stay plain ASCII.
    const auto pole = [this, uklad](const char* nazwa, const QString& tekst) {
        auto* c = new QCheckBox(tekst, Klient);
        c->setObjectName(QString::fromLatin1(nazwa));
        uklad->addWidget(c);
        return c;
    };
    cbUtworzKopie = pole("cbUtworzKopie", QStringLiteral("Utwórz kopie zaznaczonych zdarzeń z nową stawką VAT"));
    cbZmienWKontrahentach =
        pole("cbZmienWKontrahentach", QStringLiteral("Zmień przypisanie zdarzeń do  kontrahentów"));
    cbZmienParametryKsiegowania = pole("cbZmienParametryKsiegowania",
                                       QStringLiteral("Zmień przypisanie zdarzeń w parametrach księgowania"));
    cbZmienParametryImportu =
        pole("cbZmienParametryImportu", QStringLiteral("Zmień przypisanie zdarzeń w parametrach importu"));
    // These options depend on copies being made, and cbUtworzKopie starts unticked, so they start
    // disabled to match.
    for (QCheckBox* c : {cbZmienWKontrahentach, cbZmienParametryKsiegowania, cbZmienParametryImportu})
        c->setEnabled(false);
    // The clicked signal comes from a user's click and not from setChecked, so code that ticks the
    // box itself must also call cbUtworzKopieClick.
    connect(cbUtworzKopie, &QAbstractButton::clicked, this, [this] { cbUtworzKopieClick(); });
    ZdarzeniaDoZmianyVAT = PobierzParametr(QStringLiteral("ZdarzeniaDoZmianyVAT")).toString();
}

// Keeps the three dependent boxes available exactly while copies are requested.
void TFZmianaVAT::cbUtworzKopieClick()
{
    const bool kopie = cbUtworzKopie->isChecked();
    if (!kopie) {
        cbZmienWKontrahentach->setChecked(false);
        cbZmienParametryKsiegowania->setChecked(false);
    }
    for (QCheckBox* c : {cbZmienWKontrahentach, cbZmienParametryKsiegowania, cbZmienParametryImportu})
        c->setEnabled(kopie);
}

// Collects the choices, checks the rate and only then starts the change. A refused rate therefore
// leaves through the exception before the progress window opens or the database is touched.
void TFZmianaVAT::BOKClick()
{
    qx::vat::ZmianaStawkiVAT z;
    z.Stawka = LBStawkiVAT->currentText();
    // Read before the three flags below because each is combined with it: when no copies are made,
    // all three are false whatever their boxes show.
    z.UtworzKopie = cbUtworzKopie->isChecked();
    // A box counts only while it can be changed.
    z.ZmienWKontrahentach = z.UtworzKopie && cbZmienWKontrahentach->isChecked();
    z.ZmienParametryKsiegowania = z.UtworzKopie && cbZmienParametryKsiegowania->isChecked();
    z.ZmienParametryImportu = z.UtworzKopie && cbZmienParametryImportu->isChecked();
    // The ids travel as text in the shared parameter and become numbers here; their count also
    // sets the length of the progress bar.
    const QList<qlonglong> zdarzenia = qx::vat::IdentyfikatoryZdarzen(ZdarzeniaDoZmianyVAT);
    // The check knows nothing of the dialog's controls, so its error is thrown again with the same
    // message and the rate list attached.
    try {
        qx::vat::SprawdzStawkeZmiany(z);
    } catch (const EMessOut& e) {
        throw EMessOut(LBStawkiVAT, nullptr, e.message(), QString(), 0);   // pointing at the list
    }
    TProgressWindow postep(false, QStringLiteral("Zmiana stawek VAT w zdarzeniach"), int(zdarzenia.size()));
    // The callback's number is ignored: each call moves the progress by one step, out of as many
    // steps as there are events.
    qx::vat::ZmienStawkiVATWZdarzeniach(DataM->EditConnection.Physical(), zdarzenia, z, [&postep](int) { postep.Krok(); });
}

TFZdarzenieToolsB::TFZdarzenieToolsB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FZdarzenieToolsB"));
    setWindowTitle(QStringLiteral("Zdarzenia gospodarcze"));
    LBig->setText(QStringLiteral("Zdarzenia gospodarcze"));
    UstawTypObiektu(qx::vat::TypListyZmianyStawekVAT);
    // The filters get the same object type as the window itself, so the two should be changed
    // together.
    Filtry.TypObiektu = qx::vat::TypListyZmianyStawekVAT;
    BrowseDataSet.SqlSource = qx::vat::ZrodloZdarzenDoZmianyVAT();
    // The id and the order column are qualified with the table name, which must match the name
    // used in the source query.
    BrowseDataSet.SqlMainID = QStringLiteral("RV_ZDARZENIE_GOSPODARCZE.ID");
    BrowseDataSet.SqlOrder = QStringLiteral("RV_ZDARZENIE_GOSPODARCZE.OPIS");
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("NAZWA_FIRMY"), QStringLiteral("Firma"), 0},
                                                {QStringLiteral("NAZWA_KONTRAHENTA"), QStringLiteral("Kontrahent"), 0},
                                                {QStringLiteral("OPIS"), QStringLiteral("Opis zdarzenia"), 0},
                                                {QStringLiteral("STAWKA_VAT"), QStringLiteral("Stawka VAT"), 0},
                                                {QStringLiteral("KOREKTA"), QStringLiteral("Korekta"), 10},
                                                {QStringLiteral("TYP_VAT"), QStringLiteral("Typ VAT"), 0}});
    // Shows the KOREKTA flag as a tick: "1" becomes ✓, while "0", an empty text or anything that
    // is not a number becomes blank, since toInt gives 0 for them. Other columns keep their text.
    // The column is looked up by name on each call, so a change in column order does no harm.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        if (BrowseModel* m = DBGrid->Model(); m && i.column() == m->ColumnIndex(QStringLiteral("KOREKTA")))
            tekst = tekst.toInt() != 0 ? QStringLiteral("✓") : QString();
    };
    // Marking lets the user pick several events at once; BZmianaStawekVATClick reads the marks
    // through MarkedInList.
    DBGrid->SetMarking(true);
    Filtry.DodajKomponent<TFCDFirmy>();
    Filtry.DodajKomponent<qx::vat::TFCStawkiVAT>();

    // The window serves for choosing events whose rate is to change, so the buttons for adding,
    // editing and selecting are hidden with their shortcut labels, and the matching menu items
    // below as well.
    for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BUpdate, BSelect, QXShortcutIns, QXShortcutUpd,
                                                      QXShortcutSel})
        w->hide();
    mDodaj->setVisible(false);
    mPopraw->setVisible(false);
    auto* pasek = BDel->parentWidget();
    auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
    BZmianaStawekVAT = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("&Zmiana stawek VAT"),
                                              QStringLiteral("Ctrl+Z"), 0, LZmianaStawekVAT);
    BZmianaStawekVAT->setObjectName(QStringLiteral("BZmianaStawekVAT"));
    BZmianaStawekVAT->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    // Taking the close button out of the layout and adding it again moves it to the end, after the
    // new button. The widget itself stays alive and keeps its parent.
    uklad->removeWidget(BClose);
    uklad->addWidget(BClose);
    connect(BZmianaStawekVAT, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BZmianaStawekVATClick(); }); });
}

// Decides which events to change and opens the dialog for them. Marked rows take precedence; with
// none marked and the current row having id 57, the list becomes "57".
void TFZdarzenieToolsB::BZmianaStawekVATClick()
{
    DBGrid->SynchronizeDataSet();
    // The marked rows, or the current one when none is marked.
    QString lista = DBGrid->MarkedInList();
    // Emptiness is judged by the parsed ids and not by the text, using the same parser the dialog
    // applies later.
    if (qx::vat::IdentyfikatoryZdarzen(lista).isEmpty()) {
        const auto biezacy = DBGrid->CurrentId();
        lista = biezacy ? QString::number(*biezacy) : QString();
    }
    // Still empty when nothing is marked and there is no current row; the user is then asked to
    // mark events and no dialog opens.
    if (qx::vat::IdentyfikatoryZdarzen(lista).isEmpty()) {
        PokazKomunikat(QStringLiteral("Zaznacz zdarzenia gospodarcze, w których ma być zmieniona stawka podatku VAT"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION);
        return;
    }
    // Has to come before the dialog is constructed, because its constructor copies this parameter
    // into ZdarzeniaDoZmianyVAT.
    TListaParametrow::Dodaj(QStringLiteral("ZdarzeniaDoZmianyVAT"), lista);
    TFZmianaVAT dialog(this);
    // Rates are changed only in the dialog's BOKClick, so a cancelled dialog gives no reason to
    // reload the grid.
    if (dialog.exec() == mrOk)
        DBGrid->RefreshIt();
}

} // namespace qx::vat_ui
