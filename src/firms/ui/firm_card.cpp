// SPDX-License-Identifier: GPL-3.0-or-later
// The firm card (form type 3).
#include "firms_ui/firm_card.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/history/form_image.h"
#include "core/history/history.h"
#include "core/lookups/activity_procedures.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries/address_card.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "firms/firm_options.h"
#include "firms/firm_yearly.h"
#include "firms/firm_rates.h"
#include "dictionaries/bank_accounts.h"
#include "core/rights/locked_periods.h"
#include "framework/browser/document_history.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/markup_rich_text.h"
#include "framework/dispatch/record_services.h"
#include "framework/forms/linked_documents_context.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "shell/ribbon/ribbon_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::firms_ui {

// While this is true, PrepareForm opens an existing firm on the activity-kind page and shows the
// acceptance box. BOKClick clears it before checking the card, so it is gone even when the check
// then refuses the save.
bool WeryfikacjaHistoriiDzialalnosci = false;

namespace {

namespace S = qx::firms::Strona;
using qx::dictionaries_ui::KolumnaListy;
using qx::dictionaries_ui::UstawKolumnyListy;

// The names are in calendar order because the combo index plus one is used as the month number:
// "Maj" has index 4 and is saved as month 5.
const char* const NazwyMiesiecy[12] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",      "Czerwiec",
                                       "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

// The card's dates run from 1900 to 2100.
QDateEdit* dataEdit(QWidget* rodzic, const char* nazwa)
{
    // The lowest date, 1 January 1900, doubles as "not set": PrepareForm and the VAT end-date box
    // treat a date that is not later than it as no date.
    return PoleKalendarza(rodzic, nazwa, QDate(1900, 1, 1), QDate(2100, 12, 31));
}

QLabel* notka(QWidget* rodzic, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    // Wrapping lets a long note grow downwards instead of widening its page.
    l->setWordWrap(true);
    return l;
}

QToolButton* przyciskNarzedzia(QWidget* rodzic, const QString& tekst, const QString& podpowiedz)
{
    auto* b = new QToolButton(rodzic);
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    return b;
}

// The card's node texts: the hot letter of the page underlined.
QString podkreslony(const QString& tekst, char16_t litera)
{
    // The search is case-sensitive and takes the first match: "Dane" with the letter n gives
    // "Da<u>n</u>e". A text without the letter comes back unchanged.
    const int i = tekst.indexOf(QChar(litera));
    return i < 0 ? tekst : tekst.left(i) + QStringLiteral("<u>") + tekst.mid(i, 1) + QStringLiteral("</u>") + tekst.mid(i + 1);
}

// The locked-period check's view of a card list.
class ZaznaczoneListy final : public ISiatkaZaznaczonych {
public:
    // The grid and the list are borrowed, not owned, so the object must not outlive them. The
    // delete handler in przygotujListy makes one on the stack for a single check.
    ZaznaczoneListy(TQXDBGrid* siatka, SiatkaListy& lista) : siatka_(siatka), lista_(lista) {}
    QString CheckedString() const override
    {
        // Checked rows 3, 7 and 12 give "(3,7,12)". With nothing checked the result is an empty
        // string and not an empty pair of brackets.
        QStringList id;
        for (qint64 i : lista_.Zaznaczone())
            id << QString::number(i);
        return id.isEmpty() ? QString() : u'(' + id.join(u',') + u')';
    }
    void Synchronizuj() override {}
    QVariant PoleBiezacegoWiersza(const QString& nazwa) const override
    {
        // A grid without a model, or a column name the model does not know, gives an invalid
        // QVariant. Otherwise the stored value is read through ValueRole, not the text that the
        // grid draws.
        BrowseModel* m = siatka_->Model();
        const int k = m ? m->ColumnIndex(nazwa) : -1;
        if (k < 0)
            return {};
        return m->data(m->index(siatka_->currentIndex().row(), k), BrowseModel::ValueRole);
    }

private:
    TQXDBGrid* siatka_;
    SiatkaListy& lista_;
};

} // namespace

// Works in a fixed order: the frame with the tree and the page stack, then the pages, then the
// connections and starting visibility, and last the column bindings and SQL commands. The bindings
// take pointers to the controls, so they can be made only after the builders have run. The firm's
// data is not read here; PrepareForm does that once the identifier is known.
TFFirma::TFFirma(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("TFFirma"));
    setWindowTitle(QStringLiteral("Edycja danych firmy"));
    Rozciagliwa = true;
    LabelName->setText(QStringLiteral("Nazwa firmy"));
    LabelName->adjustSize();
    // The name label is moved because its caption has just been resized; it starts 8 pixels to the
    // right of the caption.
    LName->move(LabelName->x() + LabelName->width() + 8, LName->y());
    auto* uklad = new QHBoxLayout(Klient);
    ftDrzewoOpcji = new QTreeWidget(Klient);
    ftDrzewoOpcji->setObjectName(QStringLiteral("ftDrzewoOpcji"));
    ftDrzewoOpcji->setHeaderHidden(true);
    ftDrzewoOpcji->setFixedWidth(210);
    PageControl2 = new QStackedWidget(Klient);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto* prawa = new QVBoxLayout;
    auto* poczatkujacy = new QHBoxLayout;
    poczatkujacy->addStretch(1);
    poczatkujacy->addWidget(new QLabel(QStringLiteral("Informacje dla początkujących ->"), Klient));
    BInfo = new QToolButton(Klient);
    BInfo->setObjectName(QStringLiteral("BInfo"));
    BInfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    BInfo->setAccessibleName(QStringLiteral("Informacje o zakładaniu firmy dla początkujących"));
    BInfo->setToolTip(QStringLiteral("Informacje o zakładaniu firmy dla początkujących"));
    connect(BInfo, &QToolButton::clicked, this, [this] { BInfoClick(); });
    poczatkujacy->addWidget(BInfo);
    prawa->addLayout(poczatkujacy);
    // Pages with long option captions scroll rather than widen the card past
    // a small screen.
    auto* przewijane = new QScrollArea(Klient);
    przewijane->setFrameShape(QFrame::NoFrame);
    // The page stack fills the view while there is room and scroll bars appear when its minimum
    // size no longer fits.
    przewijane->setWidgetResizable(true);
    przewijane->setWidget(PageControl2);
    prawa->addWidget(przewijane, 1);
    uklad->addWidget(ftDrzewoOpcji);
    uklad->addLayout(prawa, 1);
    // "Pusta": shown by no node.
    PageControl2->addWidget(new QWidget(PageControl2));

    // The builders depend on this order. zbudujOgolne registers the node that zbudujRejestracyjne
    // and zbudujListy hang their pages under, and zbudujUstawienia reads the parent of the node
    // made by zbudujRodzaj, which would be a null pointer if it ran first.
    zbudujOgolne();
    zbudujRejestracyjne();
    zbudujListy();
    zbudujRodzaj();
    zbudujUstawienia();
    zbudujDeklaracje();
    zbudujVAT();
    zbudujZUS();

    // The firm's own linked documents: this firm, as a firm, for the one
    // list the button opens.
    UstawTag(BDokumentyPowiazane, 6);
    // Whatever was connected to the button's click before is dropped, so a click runs the handler
    // below and nothing else.
    disconnect(BDokumentyPowiazane, &QToolButton::clicked, nullptr, nullptr);
    connect(BDokumentyPowiazane, &QToolButton::clicked, this, [this] {
        // The owner is handed over through a shared object and not as an argument: it is filled
        // just before the call and its Id is cleared right after, so that later use does not pick
        // up this firm.
        WlascicielDokumentowPowiazanych = {PobierzIdObiektu(), true};
        BDokumentyPowiazaneClick(QGuiApplication::keyboardModifiers());
        WlascicielDokumentowPowiazanych.Id = 0;
    });

    connect(ftDrzewoOpcji, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* w) {
        if (!w)
            return;
        // Each page node carries its letter in UserRole. The group node carries 0, for which
        // strony_ has no page, so making it current leaves the shown page as it is.
        const char16_t litera = char16_t(w->data(0, Qt::UserRole).toInt());
        if (QWidget* s = strony_.value(litera)) {
            PageControl2->setCurrentWidget(s);
            // These pages are read again each time they are opened. Shares depend on the current
            // month and year, which are edited on another page, so a list read once could be out
            // of date. History is read for a positive identifier only.
            if (litera == S::Udzialy)
                WykonajZKomunikatem([this] { odswiezUdzialy(); });
            else if (litera == S::Remanenty)
                WykonajZKomunikatem([this] { odswiezListe(frRemanenty); });
            else if (litera == S::Historia && PobierzIdObiektu() > 0)
                WykonajZKomunikatem([this] { FrHistoriaDokumentu1->WczytajHistorie(PobierzIdObiektu(), 3, 0); });
        }
    });

    // Hidden until their boxes say otherwise.
    PokazWezel(S::RozliczanieVAT, false);
    PokazWezel(S::StawkiVAT, false);
    PokazWezel(S::VATUE, false);
    ftDrzewoOpcji->expandAll();
    // As wide as its longest node, with room for a scroll bar.
    ftDrzewoOpcji->resizeColumnToContents(0);
    // With a longest node of 200 pixels, a frame of 1 and a scroll bar of 16 the width is 200 + 2
    // + 16 + 8 = 226. Short node texts fall back to 210.
    ftDrzewoOpcji->setFixedWidth(qMax(210, ftDrzewoOpcji->columnWidth(0) + 2 * ftDrzewoOpcji->frameWidth()
                                               + ftDrzewoOpcji->verticalScrollBar()->sizeHint().width() + 8));
    PokazStrone(S::DaneOgolne);
    if (OpcjeProgramu.NieUzywajMarzy) {
        // The buttons are greyed but keep their state, and ApplyChanges still derives
        // RV_SPOSOB_KSIEGOWANIA_MARZY from them.
        rbMarzaNetto->setEnabled(false);
        rbMarzaBrutto->setEnabled(false);
    }
    xlInfoRozliczenia->setText(MarkupNaRichText(UtworzMarkupKomunikatu(qx::firms::TekstInformacji24d(), 4)));
    // From the main window's "Dane firmy": no record navigation.
    if (PobierzParametr(QStringLiteral("NotFromBrowser")).isValid()) {
        BNastepnyRekord->setProperty("Tag", 0);
        BPoprzedniRekord->setProperty("Tag", 0);
        BNastepnyRekord->hide();
        BPoprzedniRekord->hide();
    }

    // Bindings of the columns the save writes as they are.
    DodajPole(QStringLiteral("Nazwa"), u'a', ENazwaKrotka);
    DodajPole(QStringLiteral("Nazwa_Pelna"), u'a', ENazwaPelna);
    DodajPole(QStringLiteral("Nip"), u'a', ENip);
    DodajPole(QStringLiteral("Regon"), u'a', ERegon);
    // Bound to a variable and not to a control, because the accounts frame keeps the default
    // account as an identifier.
    DodajPole(QStringLiteral("ID_Rachunku"), &FrKonta->IdDomyslnegoRachunku);
    DodajPole(QStringLiteral("RV_DATA_REJ"), u'd', EDataRejestracji);
    DodajPole(QStringLiteral("RV_DATA_ROZP_DZIAL"), u'd', EDataRozpoczecia);
    DodajPole(QStringLiteral("RV_OD_KIEDY_W_PELTOZE"), u'd', EDataWPeltoze);
    DodajPole(QStringLiteral("ORGAN_ZAL"), u'a', EOrganRejestracyjny);
    DodajPole(QStringLiteral("NAZWA_REJ"), u'a', ENazwaRejestru);
    DodajPole(QStringLiteral("NR_W_REJ"), u'a', ENumerWRejestrze);
    DodajPole(QStringLiteral("Uwagi"), u'a', EUwagi);
    DodajPole(QStringLiteral("RV_KDU_PATH"), u'a', EKDUPath);
    DodajPole(QStringLiteral("Platnik_VAT"), u'p', CPlatnikVAT);
    DodajPole(QStringLiteral("RV_VATUE"), u'p', CVAT_UE);
    DodajPole(QStringLiteral("RV_Osoba_Fizyczna"), u'p', COsobaFizyczna);
    DodajPole(QStringLiteral("RV_Wlasciciel_Platnikiem_ZUS"), u'r', WFRBDaneWlasciciela, WFRBDaneFirmy);
    DodajPole(QStringLiteral("RV_Odliczenie_ZUS_DW"), u'r', CZUSdoDW, CZUSdoPIT5);
    DodajPole(QStringLiteral("RV_Aktywna"), u'p', CAktywna);
    DodajPole(QStringLiteral("RV_ADRES_NA_VAT"), u'b', CAdresNaVAT);
    DodajPole(QStringLiteral("RV_Ksiega_2007"), u'n', CKsiega2007);
    DodajPole(QStringLiteral("RV_STAWKI_ZEROWE"), u'p', CStawkiZerowe);
    DodajPole(QStringLiteral("RV_DANE_DO_NIPD"), u'p', CUstawieniaNIPD);
    DodajPole(QStringLiteral("RV_DANE_ID_DO_NIP2"), u'p', cbDaneDoNIP2);
    DodajPole(QStringLiteral("RV_RYCZALT_JAKO_NAJEM"), u'p', cbNajemRyczalt);
    DodajPole(QStringLiteral("RV_PIT_Z"), u'b', cbKredytPodatkowy);
    DodajPole(QStringLiteral("RV_REPREZENTANT_UZ"), u'a', EReprezentant);
    DodajPole(QStringLiteral("RV_HISTORIA"), u'p', cbAkceptacjaHistorii);
    DodajPole(QStringLiteral("RV_VAT_DRUKUJ_MIESIECZNIE"), u'p', cbDrukujVATMiesiecznie);

    // Each column listed here becomes a parameter of the same name in both commands, so it needs a
    // value either from a binding above or from ApplyChanges. A column added here alone would have
    // a parameter that nothing fills.
    QStringList kolumny{QStringLiteral("NAZWA"), QStringLiteral("NAZWA_PELNA"), QStringLiteral("NIP"),
                        QStringLiteral("REGON"), QStringLiteral("ORGAN_ZAL"), QStringLiteral("NAZWA_REJ"),
                        QStringLiteral("NR_W_REJ"), QStringLiteral("ID_Rachunku"), QStringLiteral("Platnik_VAT"),
                        QStringLiteral("RV_VATUE"), QStringLiteral("Uwagi"), QStringLiteral("RV_ID_RODZAJU"),
                        QStringLiteral("RV_DATA_ROZP_DZIAL"), QStringLiteral("RV_DATA_ZAK_DZIAL"),
                        QStringLiteral("RV_DATA_REJ"), QStringLiteral("RV_TRYB_NUMERACJI"),
                        QStringLiteral("RV_Miesiac_Aktualny"), QStringLiteral("RV_Osoba_Fizyczna"),
                        QStringLiteral("RV_Numer_Startowy"), QStringLiteral("RV_RCA"), QStringLiteral("RV_KDU_PATH"),
                        QStringLiteral("RV_WLASCICIEL_PLATNIKIEM_ZUS"), QStringLiteral("RV_ODLICZENIE_ZUS_DW"),
                        QStringLiteral("RV_Aktywna"), QStringLiteral("RV_ADRES_NA_VAT"), QStringLiteral("RV_Ksiega_2007"),
                        QStringLiteral("RV_DANE_ID_DO_NIP2"), QStringLiteral("RV_DANE_DO_NIPD"),
                        QStringLiteral("RV_RYCZALT_JAKO_NAJEM"), QStringLiteral("RV_PIT_Z"),
                        QStringLiteral("RV_OD_KIEDY_W_PELTOZE"), QStringLiteral("RV_REPREZENTANT_UZ"),
                        QStringLiteral("RV_DATA_KONCA_VAT"), QStringLiteral("RV_HISTORIA"),
                        QStringLiteral("RV_STAWKI_ZEROWE"), QStringLiteral("RV_SPOSOB_KSIEGOWANIA_MARZY"),
                        QStringLiteral("RV_VAT_DRUKUJ_MIESIECZNIE"), QStringLiteral("RV_Auto24D"),
                        QStringLiteral("RV_ID_REPREZENTANTA")};
    QStringList przypisania;
    // "NIP" becomes "NIP = :NIP", and the pieces are then joined with commas into one list shared
    // by both commands.
    for (const QString& k : kolumny)
        przypisania << k + QStringLiteral(" = :") + k;
    const QString zestaw = przypisania.join(QStringLiteral(", "));
    UpdateCommand = QStringLiteral("update FIRMA set ") + zestaw + QStringLiteral(" where ID_FIRMY = :ID_Firmy");
    // The placeholder row is there from the load; a saved new firm is this
    // program's.
    InsertCommand = QStringLiteral("update FIRMA set ") + zestaw + QStringLiteral(", Pelto = 1 where ID_FIRMY = :ID_Firmy");
}

TFFirma::~TFFirma() = default;

namespace {

FabrykaRamekPrzeniesienia& fabrykaRamek()
{
    // A function-local static is built on first use, so the factory can be set at any point of the
    // program's start-up, whatever the order in which global objects are created.
    static FabrykaRamekPrzeniesienia f;
    return f;
}

} // namespace

// Has to be called before a card is created, since zbudujListy asks for the frames once, while the
// card is being built. Without a factory the months are blank widgets and the carry-over amounts
// are neither loaded nor saved.
void UstawFabrykeRamekPrzeniesienia(FabrykaRamekPrzeniesienia fabryka)
{
    fabrykaRamek() = std::move(fabryka);
}

// Makes a tree node and its page as a pair and files both under one letter, which the rest of the
// card uses to find them. A null parent gives a top-level node, so a child page whose parent
// letter is not registered yet would land at the top level.
QWidget* TFFirma::dodajStrone(QTreeWidgetItem* rodzic, const QString& wezel, char16_t litera, const QString& tytul)
{
    auto* w = rodzic ? new QTreeWidgetItem(rodzic) : new QTreeWidgetItem(ftDrzewoOpcji);
    w->setText(0, wezel);
    w->setData(0, Qt::UserRole, int(litera));
    // The underlined node text as the card shows it.
    w->setData(0, Qt::UserRole + 1, podkreslony(wezel, litera));
    auto* s = new QWidget(PageControl2);
    s->setObjectName(QStringLiteral("Strona_") + QChar(litera));
    s->setProperty("Caption", tytul);
    PageControl2->addWidget(s);
    // The letter 0 means "no page": it is never registered, the group node carries it, and
    // BiezacaStrona returns it when the shown page has no letter.
    if (litera) {
        wezly_.insert(litera, w);
        strony_.insert(litera, s);
    }
    return s;
}

// Goes through the tree and not straight to the page stack: making the node current fires
// currentItemChanged, which switches the page and reads its list. An unknown letter or a hidden
// node is ignored and the current page stays.
void TFFirma::PokazStrone(char16_t litera)
{
    if (QTreeWidgetItem* w = wezly_.value(litera); w && !w->isHidden())
        ftDrzewoOpcji->setCurrentItem(w);
}

char16_t TFFirma::BiezacaStrona() const
{
    // A reverse lookup from page to letter. The blank first page is not in strony_, so it yields
    // 0.
    return strony_.key(PageControl2->currentWidget(), 0);
}

void TFFirma::PokazWezel(char16_t litera, bool widoczny)
{
    // This hides the way to the page, not its data: the controls keep their values and
    // ApplyChanges goes on reading them.
    if (QTreeWidgetItem* w = wezly_.value(litera))
        w->setHidden(!widoczny);
}

bool TFFirma::WezelWidoczny(char16_t litera) const
{
    QTreeWidgetItem* w = wezly_.value(litera);
    return w && !w->isHidden();
}

// Creates the frame and notes its object type. The query, filter, columns and button handlers are
// given in przygotujListy, because they need the firm's identifier.
TFrBrowser* TFFirma::lista(QWidget* strona, int typ)
{
    auto* f = new TFrBrowser(strona);
    f->TypObiektu = typ;
    return f;
}

void TFFirma::zbudujOgolne()
{
    QWidget* s = dodajStrone(nullptr, QStringLiteral("Dane ogólne"), S::DaneOgolne, QStringLiteral("Dane &ogólne"));
    auto* g = new QGridLayout(s);
    ENazwaKrotka = LiniaEdycji(s, "ENazwaKrotka", 31);
    ENazwaPelna = new QPlainTextEdit(s);
    ENazwaPelna->setObjectName(QStringLiteral("ENazwaPelna"));
    ENazwaPelna->setMaximumHeight(60);
    ENip = LiniaEdycji(s, "ENip", 13);
    ERegon = LiniaEdycji(s, "ERegon", 13);
    COsobaFizyczna = PoleWyboru(s, "COsobaFizyczna", QStringLiteral("Osoba fizyczna"));
    CAktywna = PoleWyboru(s, "CAktywna", QStringLiteral("Firma aktywna ( do filtrowania )"));
    EDataWPeltoze = dataEdit(s, "EDataWPeltoze");
    EReprezentant = LiniaEdycji(s, "EReprezentant", 100);
    EReprezentant->setReadOnly(true);
    WFFolderBtn8 = przyciskNarzedzia(s, QStringLiteral("..."), QStringLiteral("Wciśnij spację żeby wybrać"));
    // The row counter moves on with the last widget of a row, so a new field takes its label at r
    // and its editor at r++.
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Nazwa krótka"), s), r, 0);
    g->addWidget(ENazwaKrotka, r++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nazwa pełna"), s), r, 0);
    g->addWidget(ENazwaPelna, r++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Numer NIP"), s), r, 0);
    g->addWidget(ENip, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("REGON"), s), r, 0);
    g->addWidget(ERegon, r++, 1);
    g->addWidget(COsobaFizyczna, r++, 1);
    g->addWidget(CAktywna, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Data wprowadzenia do programu"), s), r, 0);
    g->addWidget(EDataWPeltoze, r++, 1);
    auto* rep = new QGroupBox(
        QStringLiteral("Osoba (z listy udziałowców) reprezentująca firmę (na umowach cywilno-prawnych, deklaracjach itp)"), s);
    auto* hr = new QHBoxLayout(rep);
    hr->addWidget(EReprezentant);
    hr->addWidget(WFFolderBtn8);
    g->addWidget(rep, r++, 0, 1, 3);
    g->setRowStretch(r, 1);

    // The heading of the card follows the short name as it is typed.
    connect(ENazwaKrotka, &QLineEdit::textChanged, this, [this](const QString& t) { LName->setText(t); });
    connect(ENazwaKrotka, &QLineEdit::editingFinished, this, [this] {
        // The short name is copied only into an empty full name, so a full name that was already
        // entered is not overwritten.
        if (ENazwaPelna->toPlainText().isEmpty()) {
            ENazwaPelna->setPlainText(ENazwaKrotka->text());
            // What is typed next completes the copied name.
            ENazwaPelna->moveCursor(QTextCursor::End);
        }
    });
    // clicked reports the user's action, not setChecked from code. PrepareForm therefore calls
    // osobaFizycznaClick itself, with false, after loading.
    connect(COsobaFizyczna, &QCheckBox::clicked, this, [this] { osobaFizycznaClick(true); });
    connect(WFFolderBtn8, &QToolButton::clicked, this, [this] {
        WykonajZKomunikatem([this] {
            // Owners are looked up as of the first day of the current month. A month of 0 is
            // lifted to 1, so year 2024 with month 0 gives 1 January 2024. Without a working year
            // the date is 1 January 2900, which is later than any date the card's own fields
            // accept.
            const QDate d = RokRoboczy() ? QDate(RokRoboczy(), qMax(1, int(AktualnyMiesiacNr)), 1) : QDate(2900, 1, 1);
            const QList<int> ids = qx::firms::WlascicieleDoReprezentacji(polaczenie(), PobierzIdObiektu(), d);
            // The owners list offers the owners of these ids only, bound as a set.
            QVariantList zbior;
            for (int id : ids)
                zbior << id;
            TListaParametrow::Dodaj(QStringLiteral("TrybWyboruBiezacegoUdzialowca"), zbior);
            // Text that is not a number becomes 0 and changes nothing. The choice is also checked
            // against the offered set, so an identifier from outside it is ignored.
            const int id = SelectFromBrowser(1, QStringLiteral("0"), nullptr, false, 0, nullptr).toInt();
            if (id > 0 && ids.contains(id))
                UstawReprezentanta(id);
        });
    });
}

// Keeps the identifier and the shown name together: the first is saved to RV_ID_REPREZENTANTA, the
// second to RV_REPREZENTANT_UZ. Changing one without the other would store a name that belongs to
// someone else.
void TFFirma::UstawReprezentanta(int idUdzialowca)
{
    IdReprezentanta = idUdzialowca;
    EReprezentant->setText(qx::firms::NazwaUdzialowca(polaczenie(), idUdzialowca));
    EReprezentant->setFocus();
}

void TFFirma::zbudujRejestracyjne()
{
    QWidget* s = dodajStrone(wezly_.value(S::DaneOgolne), QStringLiteral("Dane rejestracyjne"), S::Rejestracyjne,
                             QStringLiteral("Dane &rejestracyjne"));
    auto* g = new QGridLayout(s);
    EOrganRejestracyjny = LiniaEdycji(s, "EOrganRejestracyjny", 60);
    ENazwaRejestru = new QComboBox(s);
    ENazwaRejestru->setObjectName(QStringLiteral("ENazwaRejestru"));
    // Editable, so a register other than the two offered can be typed in.
    ENazwaRejestru->setEditable(true);
    ENazwaRejestru->addItems({QStringLiteral("Ewidencja Działalności Gospodarczej"), QStringLiteral("Krajowy Rejestr Sądowy")});
    ENumerWRejestrze = LiniaEdycji(s, "ENumerWRejestrze", 15);
    EDataRejestracji = dataEdit(s, "EDataRejestracji");
    EDataRozpoczecia = dataEdit(s, "EDataRozpoczecia");
    cbDzialZakonczona = PoleWyboru(s, "cbDzialZakonczona", QStringLiteral("Data zakończenia działalności"));
    EDataZakonczenia = dataEdit(s, "EDataZakonczenia");
    int r = 0;
    for (auto [tekst, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Nazwa organu prowadzącego rejestr", EOrganRejestracyjny},
             {"Nazwa rejestru", ENazwaRejestru},
             {"Numer w rejestrze", ENumerWRejestrze},
             {"Data rejestracji", EDataRejestracji},
             {"Data rozpoczęcia działalności", EDataRozpoczecia}}) {
        // The captions come from plain char literals, so they are decoded as UTF-8 to keep the
        // Polish letters.
        g->addWidget(new QLabel(QString::fromUtf8(tekst), s), r, 0);
        g->addWidget(w, r++, 1);
    }
    g->addWidget(cbDzialZakonczona, r, 0);
    g->addWidget(EDataZakonczenia, r++, 1);
    g->addWidget(notka(s, QStringLiteral("Informacje odnośnie PKD należy wpisywać w danych adresowych firmy - przy "
                                         "adresach działalności !")),
                 r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    // The end date stays hidden until its box is ticked. The box, not the field, decides what is
    // saved: ApplyChanges writes a null date while it is off.
    EDataZakonczenia->hide();
    connect(cbDzialZakonczona, &QCheckBox::clicked, this, [this](bool on) {
        // Ticking the box puts in today's date each time, replacing whatever the hidden field
        // held.
        if (on)
            EDataZakonczenia->setDate(QDate::currentDate());
        EDataZakonczenia->setVisible(on);
    });
    // dateChanged also fires when code sets the date, so the start date overwrites the date of
    // entry into the program. A separate value for EDataWPeltoze must be set after the start date.
    // The handler also reaches Label24 and the month widgets made in zbudujListy, so the start
    // date must not change before the builders are done.
    connect(EDataRozpoczecia, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        EDataWPeltoze->setDate(d);
        UstawMiesiacePrzeniesienia();
    });
}

void TFFirma::zbudujListy()
{
    // "Dane adresowe".
    QWidget* s = dodajStrone(wezly_.value(S::DaneOgolne), QStringLiteral("Dane adresowe"), S::Adresowe,
                             QStringLiteral("Dane &adresowe"));
    auto* v = new QVBoxLayout(s);
    auto* pokaz = new QGroupBox(QStringLiteral("Pokaż adresy"), s);
    auto* hp = new QHBoxLayout(pokaz);
    cbDzialalnosci = PoleWyboru(pokaz, "cbDzialalnosci", QStringLiteral("Działalności"));
    cbSiedziby = PoleWyboru(pokaz, "cbSiedziby", QStringLiteral("Siedziby"));
    cbKorespondencji = PoleWyboru(pokaz, "cbKorespondencji", QStringLiteral("Korespondencji"));
    // The three boxes start ticked, and a click on one of them rebuilds the address filter from
    // the state of all three.
    for (QCheckBox* c : {cbDzialalnosci, cbSiedziby, cbKorespondencji}) {
        c->setChecked(true);
        hp->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] { WykonajZKomunikatem([this] { ustawFiltrAdresow(); }); });
    }
    hp->addStretch();
    v->addWidget(pokaz);
    frAdresy = lista(s, 15);
    v->addWidget(frAdresy, 1);

    // "Rachunki bankowe".
    s = dodajStrone(wezly_.value(S::DaneOgolne), QStringLiteral("Rachunki bankowe"), S::Rachunki,
                    QStringLiteral("Rachunki &bankowe"));
    FrKonta = new qx::dictionaries_ui::TFrKonta(s);
    (new QVBoxLayout(s))->addWidget(FrKonta);

    // "Dane z przeniesienia".
    s = dodajStrone(wezly_.value(S::DaneOgolne), QStringLiteral("Dane z przeniesienia"), S::Przeniesienie,
                    QStringLiteral("Dane z przen&iesienia"));
    auto* gp = new QGridLayout(s);
    Label24 = new QLabel(s);
    Label24->setObjectName(QStringLiteral("Label24"));
    Label24->setWordWrap(true);
    gp->addWidget(Label24, 0, 0, 1, 9);
    // Eight heading labels stand over the eight grid columns that a month frame spans, beside the
    // column with the month's number. They stay hidden until UstawMiesiacePrzeniesienia knows how
    // many the kind of book needs.
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(s);
        l->hide();
        NaglowkiKolumn << l;
        gp->addWidget(l, 1, i + 1);
    }
    // Month i sits in row i + 2, under the note and the headings: January in row 2, December in
    // row 13. Row 14 takes the spare height. The factory gets the month counted from 1.
    for (int i = 0; i < 12; ++i) {
        gp->addWidget(new QLabel(qx::firms::MiesiacRzymski(i), s), i + 2, 0);
        // The month's amounts come with the book's month frame.
        RamkiPrzeniesienia[size_t(i)] = fabrykaRamek() ? fabrykaRamek()(i + 1, s) : nullptr;
        // frMiesiace holds a widget for each month, a blank one if there is no frame, so it can be
        // used without a null test. RamkiPrzeniesienia may hold null, so each use of it has to
        // test.
        frMiesiace[size_t(i)] = RamkiPrzeniesienia[size_t(i)] ? RamkiPrzeniesienia[size_t(i)] : new QWidget(s);
        frMiesiace[size_t(i)]->setObjectName(QStringLiteral("frMiesiac") + QString::number(i + 1));
        frMiesiace[size_t(i)]->setMinimumHeight(18);
        gp->addWidget(frMiesiace[size_t(i)], i + 2, 1, 1, 8);
    }
    gp->setRowStretch(14, 1);

    // "Przechowywanie dokumentacji".
    s = dodajStrone(wezly_.value(S::DaneOgolne), QStringLiteral("Przechowywanie dokumentacji"), S::Dokumentacja,
                    QStringLiteral("Prze&chowywanie dokumentacji"));
    auto* vd = new QVBoxLayout(s);
    vd->addWidget(new QLabel(QStringLiteral("Przechowywanie dokumentacji księgowej"), s));
    // The same object type as the address list, because both show rows of ADRESY_FIRMY. The filter
    // in przygotujListy and the variant passed to ustawParametryAdresu tell them apart.
    frDokumentacja = lista(s, 15);
    vd->addWidget(frDokumentacja, 1);

    // "Udziały", "Remanenty".
    s = dodajStrone(wezly_.value(S::DaneOgolne), QStringLiteral("Udziały"), S::Udzialy, QStringLiteral("&Udziały"));
    auto* vu = new QVBoxLayout(s);
    CBiezace = PoleWyboru(s, "CBiezace", QStringLiteral("Pokaż tylko bieżące"));
    vu->addWidget(CBiezace);
    frUdzialy = lista(s, 9);
    vu->addWidget(frUdzialy, 1);
    connect(CBiezace, &QCheckBox::clicked, this, [this] { WykonajZKomunikatem([this] { odswiezUdzialy(); }); });
    s = dodajStrone(wezly_.value(S::DaneOgolne), QStringLiteral("Remanenty"), S::Remanenty, QStringLiteral("Re&manenty"));
    frRemanenty = lista(s, 9);
    (new QVBoxLayout(s))->addWidget(frRemanenty);

    // "Pracownicy odpowiedzialni", "Historia zmian danych", "Uwagi".
    s = dodajStrone(wezly_.value(S::DaneOgolne), QStringLiteral("Pracownicy odpowiedzialni"), S::Odpowiedzialni,
                    QStringLiteral("&Pracownicy odpowiedzialni"));
    // Scope 5, the person who signs e-declarations, is left out here because zbudujDeklaracje puts
    // it on its own page. Together the two calls must cover every scope, since ApplyChanges reads
    // the field of each one without a null test.
    zbudujOdpowiedzialnych(s, {1, 2, 3, 4, 6});
    s = dodajStrone(wezly_.value(S::DaneOgolne), QStringLiteral("Historia zmian danych"), S::Historia,
                    QStringLiteral("&Historia zmian danych"));
    auto* vh = new QVBoxLayout(s);
    FrHistoriaDokumentu1 = new TFrHistoriaDokumentu(s);
    FrHistoriaDokumentu1->setObjectName(QStringLiteral("FrHistoriaDokumentu1"));
    // The card's own wording of the note.
    FrHistoriaDokumentu1->stKomunikatOBraku->setText(QStringLiteral(
        "Uwaga: brak pozycji w historii może wynikać z usunięcia z niej wpisów starszych niż "
        "ustawiony przez użytkownika okres ich zapamiętywania  (Konfiguracja/Interfejs/Program/"
        "Monitoring) bądź niewłączenia opcji śledzenia zmian w danych firmy."));
    vh->addWidget(FrHistoriaDokumentu1);
    s = dodajStrone(wezly_.value(S::DaneOgolne), QStringLiteral("Uwagi"), S::Uwagi, QStringLiteral("Uwa&gi"));
    EUwagi = new QPlainTextEdit(s);
    EUwagi->setObjectName(QStringLiteral("EUwagi"));
    (new QVBoxLayout(s))->addWidget(EUwagi);
}

// Builds one row for each scope passed in: caption, name, pick button and clear button. A grid
// layout already on the widget is reused and the new rows go below what it holds.
void TFFirma::zbudujOdpowiedzialnych(QWidget* strona, const std::initializer_list<int>& zakresy)
{
    static const char* const etykiety[qx::firms::LiczbaZakresow] = {
        "Księga", "VAT", "Środki trwałe", "Płace",
        "Osoba upoważniona do podpisywania e-deklaracji (figurująca na UPL-1)", "Akceptant"};
    static const char* const nazwy[qx::firms::LiczbaZakresow] = {"eOdpowiKsiega", "eOdpowVAT", "eOdpowST",
                                                                  "eOdpowPlace",   "eOdpowUPL", "eOdpowZBufora"};
    auto* g = qobject_cast<QGridLayout*>(strona->layout());
    if (!g)
        g = new QGridLayout(strona);
    int r = g->rowCount();
    for (int zakres : zakresy) {
        // Scopes count from 1 and the arrays from 0: scope 5 uses index 4, which is the field
        // named eOdpowUPL.
        const size_t i = size_t(zakres - 1);
        eOdpow[i] = LiniaEdycji(strona, nazwy[i], 200);
        // The field is disabled, so the person changes only through the two buttons. The user's
        // identifier lives in the Tag property, with 0 for nobody, and it is the Tag that
        // ApplyChanges saves, not the text.
        eOdpow[i]->setEnabled(false);
        eOdpow[i]->setProperty("Tag", 0);
        bWybierzOdpow[i] = przyciskNarzedzia(strona, QStringLiteral("..."), QStringLiteral("Wciśnij spację żeby wybrać"));
        bWyczyscOdpow[i] = przyciskNarzedzia(strona, QStringLiteral("X"), QStringLiteral("Wyczyść"));
        g->addWidget(new QLabel(QString::fromUtf8(etykiety[i]), strona), r, 0);
        g->addWidget(eOdpow[i], r, 1);
        g->addWidget(bWybierzOdpow[i], r, 2);
        g->addWidget(bWyczyscOdpow[i], r++, 3);
        // The scope is captured by value because the loop variable no longer exists when the
        // button is clicked.
        connect(bWybierzOdpow[i], &QToolButton::clicked, this,
                [this, zakres] { WykonajZKomunikatem([this, zakres] { WybierzOdpowiedzialnego(zakres); }); });
        connect(bWyczyscOdpow[i], &QToolButton::clicked, this, [this, zakres] { WyczyscOdpowiedzialnego(zakres); });
    }
    g->setRowStretch(r, 1);
}

void TFFirma::WybierzOdpowiedzialnego(int zakres)
{
    const QString id = SelectFromBrowser(18, QStringLiteral("0"), nullptr, false, 0, nullptr);
    // An empty or non-numeric answer becomes 0 and is passed on; UstawOdpowiedzialnego then
    // decides whether such a user exists.
    UstawOdpowiedzialnego(zakres, id.toInt());
}

// The text and the Tag change together or not at all, so the name on the screen is the person who
// will be saved.
void TFFirma::UstawOdpowiedzialnego(int zakres, int idUzytkownika)
{
    // Nothing picked finds no user: the person stays.
    if (const auto opis = qx::firms::OpisUzytkownika(polaczenie(), idUzytkownika)) {
        eOdpow[size_t(zakres - 1)]->setText(*opis);
        eOdpow[size_t(zakres - 1)]->setProperty("Tag", idUzytkownika);
    }
}

void TFFirma::WyczyscOdpowiedzialnego(int zakres)
{
    eOdpow[size_t(zakres - 1)]->clear();
    // The Tag has to be zeroed along with the text; otherwise the save would keep the person the
    // user has just removed.
    eOdpow[size_t(zakres - 1)]->setProperty("Tag", 0);
}

void TFFirma::zbudujRodzaj()
{
    auto* grupa = new QTreeWidgetItem(ftDrzewoOpcji);
    grupa->setText(0, QStringLiteral("Ewidencje księgowe"));
    grupa->setData(0, Qt::UserRole, 0);
    // The group node only gathers the pages below it. It has no page of its own, so it cannot be
    // selected.
    grupa->setFlags(grupa->flags() & ~Qt::ItemIsSelectable);
    QWidget* s = dodajStrone(grupa, QStringLiteral("Rodzaj działalności"), S::RodzajDzialalnosci,
                             QStringLiteral("Rodzaj działal&ności"));
    auto* v = new QVBoxLayout(s);
    v->addWidget(new QLabel(QStringLiteral("Rodzaj działalności w poszczególnych latach"), s));
    frRodzaje = lista(s, qx::firms::TypRodzajuEwidencji);
    frRodzaje->setFixedHeight(249);
    v->addWidget(frRodzaje);
    pnAkceptacjaHistorii = new QWidget(s);
    auto* ha = new QHBoxLayout(pnAkceptacjaHistorii);
    cbAkceptacjaHistorii = PoleWyboru(pnAkceptacjaHistorii, "cbAkceptacjaHistorii", QString());
    ha->addWidget(cbAkceptacjaHistorii);
    ha->addWidget(notka(pnAkceptacjaHistorii, QStringLiteral("Zaznacz to pole przed zapisem, jeśli historia rodzajów "
                                                             "działalności ustalona przez program jest poprawna")),
                  1);
    v->addWidget(pnAkceptacjaHistorii);
    CRodzajDzialalnosci = new QComboBox(s);
    CRodzajDzialalnosci->setObjectName(QStringLiteral("CRodzajDzialalnosci"));
    // Filling an empty combo selects its first entry and emits currentIndexChanged. The signal is
    // connected further down, after this, because its handler uses LNumerStartowy and
    // GBOdliczenieZUS, which later builders create.
    CRodzajDzialalnosci->addItems(qx::firms::RodzajeEwidencji());
    // Hidden, but still the card's record of the current kind of book: OdswiezRodzaj sets it from
    // the yearly history, and Stan and ApplyChanges read it.
    CRodzajDzialalnosci->hide();
    cbNajemRyczalt = PoleWyboru(s, "cbNajemRyczalt", QStringLiteral("Najem,podnajem itp. w formie ryczałtu"));
    // Never shown on this page; the box is there for its binding to RV_RYCZALT_JAKO_NAJEM.
    cbNajemRyczalt->hide();
    v->addStretch();
    connect(CRodzajDzialalnosci, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The index is the kind minus one, so index 0 is kind 1. The ZUS deduction group is
        // enabled for that kind alone; it is disabled for the others and for index -1, when no
        // kind is known.
        LNumerStartowy->setText(qx::firms::EtykietaNumeruStartowego(i + 1));
        GBOdliczenieZUS->setEnabled(i == 0);
    });
}

void TFFirma::zbudujUstawienia()
{
    // The group node has no letter to look it up by, so it is reached as the parent of the
    // activity-kind node.
    QWidget* s = dodajStrone(wezly_.value(S::RodzajDzialalnosci)->parent(), QStringLiteral("Ustawienia ewidencji"),
                             S::UstawieniaEwidencji, QStringLiteral("U&stawienia ewidencji"));
    auto* g = new QGridLayout(s);
    GBNumeracja = new QGroupBox(QStringLiteral(" Numeracja zapisów "), s);
    GBNumeracja->setObjectName(QStringLiteral("GBNumeracja"));
    auto* hn = new QHBoxLayout(GBNumeracja);
    BMiesieczna = Opcja(GBNumeracja, "BMiesieczna", QStringLiteral("Miesięczna"));
    BRoczna = Opcja(GBNumeracja, "BRoczna", QStringLiteral("Roczna"));
    hn->addWidget(BMiesieczna);
    hn->addWidget(BRoczna);
    LNumerStartowy = new QLabel(qx::firms::EtykietaNumeruStartowego(1), s);
    ENumerStartowy = new TPBNumEdit(s);
    ENumerStartowy->setObjectName(QStringLiteral("ENumerStartowy"));
    ENumerStartowy->Decimals = 0;
    ENumerStartowy->setToolTip(QStringLiteral("Użyteczne tylko w przypadku przejścia na obsługę przez ten program"));
    EMiesiacAktualny = new QComboBox(s);
    EMiesiacAktualny->setObjectName(QStringLiteral("EMiesiacAktualny"));
    for (const char* m : NazwyMiesiecy)
        EMiesiacAktualny->addItem(QString::fromUtf8(m));
    ERokAktualny = new QSpinBox(s);
    ERokAktualny->setObjectName(QStringLiteral("ERokAktualny"));
    ERokAktualny->setRange(1900, 2100);
    CKsiega2007 = PoleWyboru(s, "CKsiega2007", QStringLiteral("Stosuj nowy wzór KPiR w roku 2007"));
    // The partial state means "not decided yet", and Stan reports it as -1. The third state is
    // switched off once the box is clicked or a decided value is loaded, so clicking cannot bring
    // it back.
    CKsiega2007->setTristate(true);
    cbKredytPodatkowy = PoleWyboru(s, "cbKredytPodatkowy", QStringLiteral("Firma objęta zwolnieniem z art.44 ust 7a ustawy"));
    int r = 0;
    g->addWidget(GBNumeracja, r++, 0, 1, 3);
    g->addWidget(LNumerStartowy, r, 0);
    g->addWidget(ENumerStartowy, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Miesiąc aktualny"), s), r, 0);
    g->addWidget(EMiesiacAktualny, r, 1);
    g->addWidget(ERokAktualny, r++, 2);
    g->addWidget(CKsiega2007, r++, 0, 1, 3);
    g->addWidget(cbKredytPodatkowy, r++, 0, 1, 3);

    auto* g24 = new QGroupBox(QStringLiteral("Operacje związane z art. 24d  ustawy o PDOF"), s);
    auto* l24 = new QGridLayout(g24);
    lbMonitorujOd = new QLabel(QStringLiteral("Monitoruj od"), g24);
    cbMiesiac24dPDOF = new QComboBox(g24);
    cbMiesiac24dPDOF->setObjectName(QStringLiteral("cbMiesiac24dPDOF"));
    for (const char* m : NazwyMiesiecy)
        cbMiesiac24dPDOF->addItem(QString::fromUtf8(m));
    neMiesiac24dPDOF = new QSpinBox(g24);
    neMiesiac24dPDOF->setObjectName(QStringLiteral("neMiesiac24dPDOF"));
    // The upper end leaves room for RokBezMonitorowania24d, the year that marks a firm as not
    // monitored. A spin box clips values above its maximum, so a lower limit would change that
    // mark.
    neMiesiac24dPDOF->setRange(2013, 9999);
    cbNieMonitoruj = PoleWyboru(g24, "cbNieMonitoruj",
                          QStringLiteral("Nie monitoruj operacji 24d PDOF, wyksięgowania będą dokonywane ręcznie (niezalecane)"));
    cbAktualizujNaBiezaco24D = PoleWyboru(g24, "cbAktualizujNaBiezaco24D", QStringLiteral("Aktualizuj na bieżąco stan operacji "));
    l24->addWidget(lbMonitorujOd, 0, 0);
    l24->addWidget(cbMiesiac24dPDOF, 0, 1);
    l24->addWidget(neMiesiac24dPDOF, 0, 2);
    l24->addWidget(cbNieMonitoruj, 1, 0, 1, 3);
    l24->addWidget(cbAktualizujNaBiezaco24D, 2, 0, 1, 3);
    g->addWidget(g24, r, 0, 1, 2);
    xlInfoRozliczenia = new QLabel(s);
    xlInfoRozliczenia->setObjectName(QStringLiteral("xlInfoRozliczenia"));
    xlInfoRozliczenia->setWordWrap(true);
    xlInfoRozliczenia->setTextFormat(Qt::RichText);
    // Under the options across the page: beside them it widened the card
    // past a small screen.
    g->addWidget(xlInfoRozliczenia, r++, 0, 1, 3);
    g->setRowStretch(r, 1);
    neMiesiac24dPDOF->setValue(2013);

    // Switching the choice toggles both buttons, so numeracjaClick runs twice. It derives
    // everything from BRoczna, so the second run ends in the same state.
    for (QRadioButton* b : {BMiesieczna, BRoczna})
        connect(b, &QRadioButton::toggled, this, [this] { numeracjaClick(); });
    connect(CKsiega2007, &QCheckBox::clicked, this, [this] {
        // The box has already changed when clicked arrives: from the undecided state the first
        // click leads to checked, and the notice below is shown. Later clicks alternate between
        // checked and unchecked.
        CKsiega2007->setTristate(false);
        if (CKsiega2007->checkState() == Qt::Checked)
            PokazKomunikat(QStringLiteral("Uwaga! W przypadku wykrycia błędnych wpisów z kwotą w kolumnie 12 wg starego "
                                          "wzorca księgi, kolumna ta w przeglądarkach i na raportach zaznaczana będzie "
                                          "jako !12! "),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    });
    connect(cbNieMonitoruj, &QCheckBox::clicked, this, [this] { nieMonitorujClick(); });
    connect(cbAktualizujNaBiezaco24D, &QCheckBox::clicked, this, [](bool on) {
        if (on)
            PokazKomunikat(QStringLiteral("Włączenie aktualizacji informacji związanych z art.24d PDOF w trybie "
                                          "\"na bieżąco\" wymagać będzie jednokrotnego uruchomienia tej procedury celem "
                                          "zaktualizowania nieodświeżanych uprzednio informacji."),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    });
}

// "Not monitored" has no column of its own among the month controls: it is expressed by a special
// year. Ticking puts that year in and hides the month controls. Unticking offers the current year
// with the month that was loaded. PrepareForm also calls this when the loaded year is the special
// one.
void TFFirma::nieMonitorujClick()
{
    const bool nie = cbNieMonitoruj->isChecked();
    if (nie) {
        neMiesiac24dPDOF->setMaximum(9999);
        neMiesiac24dPDOF->setValue(qx::firms::RokBezMonitorowania24d);
    } else {
        neMiesiac24dPDOF->setValue(QDate::currentDate().year());
        // The loaded month counts from 1, the combo from 0: month 5 selects index 4. A loaded
        // value of 0 would give -1 and is lifted to January.
        cbMiesiac24dPDOF->setCurrentIndex(qMax(0, wczytanyMiesiac24d_ - 1));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{cbMiesiac24dPDOF, neMiesiac24dPDOF, lbMonitorujOd, cbAktualizujNaBiezaco24D})
        w->setVisible(!nie);
}

void TFFirma::zbudujDeklaracje()
{
    QWidget* s = dodajStrone(nullptr, QStringLiteral("Deklaracje"), S::Deklaracje, QStringLiteral("&Deklaracje"));
    auto* v = new QVBoxLayout(s);
    CAdresNaVAT = PoleWyboru(s, "CAdresNaVAT", QStringLiteral("W PIT4 (ZPIT4) i  VAT zawsze adres siedziby firmy"));
    cbDaneDoNIP2 = PoleWyboru(s, "cbDaneDoNIP2",
                        // Two lines, so the page fits a small screen.
                        QStringLiteral("Do deklaracji NIP-2 przenieś powyższe dane rejestracyjne firmy\nzamiast danych "
                                       "rejestracyjnych poszczególnych udziałowców"));
    CUstawieniaNIPD = PoleWyboru(s, "CUstawieniaNIPD",
                           QStringLiteral("W załączniku NIP-D wykazuj wszystkich udziałowców bez względu na brak zmian w danych"));
    CStawkiZerowe = PoleWyboru(s, "CStawkiZerowe",
                         QStringLiteral("W deklaracji VAT-7 (VAT-7K) nie uwzględniaj w sekcji podatku naliczonego zakupów "
                                        "ze stawką 0%"));
    for (QWidget* w : std::initializer_list<QWidget*>{CAdresNaVAT, cbDaneDoNIP2, CUstawieniaNIPD, CStawkiZerowe})
        v->addWidget(w);
    v->addStretch();

    // PrepareForm hides this node unless the program's options turn e-declarations on. The list of
    // declaration types is filled there as well.
    s = dodajStrone(wezly_.value(S::Deklaracje), QStringLiteral("Elektroniczne"), S::Elektroniczne,
                    QStringLiteral("E&lektroniczne"));
    auto* g = new QGridLayout(s);
    auto* gl = new QGroupBox(QStringLiteral("Używaj następujących e-deklaracji"), s);
    clKonfiguracjaEDeklaracji = new QListWidget(gl);
    clKonfiguracjaEDeklaracji->setObjectName(QStringLiteral("clKonfiguracjaEDeklaracji"));
    (new QVBoxLayout(gl))->addWidget(clKonfiguracjaEDeklaracji);
    auto* gd = new QGroupBox(QStringLiteral("Nowoutworzone deklaracje :"), s);
    auto* vd = new QVBoxLayout(gd);
    rbSerwerTestowy = Opcja(gd, "rbSerwerTestowy", QStringLiteral("wysyłaj na serwer testowy"));
    rbSerwerMF = Opcja(gd, "rbSerwerMF", QStringLiteral("wysyłaj na serwer Ministerstwa Finansów (\"produkcyjny\")"));
    vd->addWidget(rbSerwerTestowy);
    vd->addWidget(rbSerwerMF);
    auto* gi = new QGroupBox(QStringLiteral("Inne opcje"), s);
    auto* vi = new QVBoxLayout(gi);
    cbDrukujUID = PoleWyboru(gi, "cbDrukujUID", QStringLiteral("Na wydruku deklaracji drukuj nr referencyjny UID"));
    cbZapisaneJakoGotowe = PoleWyboru(gi, "cbZapisaneJakoGotowe",
                                QStringLiteral("Zapisywane deklaracje od razu traktuj jako gotowe do podpisania"));
    cbDrukujNaglowekUPO = PoleWyboru(gi, "cbDrukujNaglowekUPO",
                               QStringLiteral("W nagłówku UPO drukuj dane firmy, typ deklaracji i okres"));
    cbDrukujUPO = PoleWyboru(gi, "cbDrukujUPO", QStringLiteral("Drukuj UPO razem z deklaracją"));
    for (QWidget* w : std::initializer_list<QWidget*>{cbDrukujUID, cbZapisaneJakoGotowe, cbDrukujNaglowekUPO, cbDrukujUPO})
        vi->addWidget(w);
    g->addWidget(gl, 0, 0, 2, 1);
    g->addWidget(gd, 0, 1);
    g->addWidget(gi, 1, 1);
    // The responsible-person row needs four columns, so it gets a widget with its own grid and
    // leaves the page's two-column layout undisturbed.
    auto* upl = new QWidget(s);
    new QGridLayout(upl);
    zbudujOdpowiedzialnych(upl, {5});
    g->addWidget(upl, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
}

void TFFirma::zbudujVAT()
{
    QWidget* s = dodajStrone(nullptr, QStringLiteral("VAT"), S::VAT, QStringLiteral("&VAT"));
    auto* v = new QVBoxLayout(s);
    CPlatnikVAT = PoleWyboru(s, "CPlatnikVAT", QStringLiteral("Firma jest płatnikiem VAT  "));
    CVAT_UE = PoleWyboru(s, "CVAT_UE", QStringLiteral("Podatnik dokonuje transakcji VAT-UE"));
    auto* gm = new QGroupBox(QStringLiteral("Księgowanie dokumentów VAT-marża"), s);
    auto* vm = new QVBoxLayout(gm);
    rbMarzaNetto = Opcja(gm, "rbMarzaNetto", QStringLiteral("Księguj wyłącznie wartość marży netto"));
    rbMarzaBrutto = Opcja(gm, "rbMarzaBrutto", QStringLiteral("Księguj sprzedaż brutto pomniejszoną o VAT marża"));
    vm->addWidget(rbMarzaNetto);
    vm->addWidget(rbMarzaBrutto);
    cbDrukujVATMiesiecznie = PoleWyboru(s, "cbDrukujVATMiesiecznie",
                                  QStringLiteral("Przy rozliczaniu kwartalnym VAT drukuj rejestry miesięcznie"));
    auto* gk = new QGroupBox(QStringLiteral("Przenoszenie zbiorcze zapisów z rejestru sprzedaży do księgi"), s);
    auto* vk = new QVBoxLayout(gk);
    rbObowiazekPodatkowy = Opcja(gk, "rbObowiazekPodatkowy", QStringLiteral("zgodnie z datą powstania obowiązku podatkowego"));
    rbDataDokumentu = Opcja(gk, "rbDataDokumentu", QStringLiteral("zgodnie z datą dokumentu"));
    vk->addWidget(rbObowiazekPodatkowy);
    vk->addWidget(rbDataDokumentu);
    cbUEKdoUEK = PoleWyboru(s, "cbUEKdoUEK", QStringLiteral("Deklarację VAT-UEK twórz w odniesieniu do poprzedniej VAT-UEK"));
    // Hidden and left out of the layout, this box carries the stored option from PrepareForm to
    // ApplyChanges. Without it a save would write the option back with a default value.
    cbUEKdoUEK->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{CPlatnikVAT, CVAT_UE, gm, cbDrukujVATMiesiecznie, gk})
        v->addWidget(w);
    v->addStretch();
    // clicked is used here and for the box below, so setting either from code does not move the
    // tree nodes; platnikVATClick has to be called for that.
    connect(CPlatnikVAT, &QCheckBox::clicked, this, [this] { platnikVATClick(); });
    connect(CVAT_UE, &QCheckBox::clicked, this, [this](bool on) { PokazWezel(S::VATUE, on); });

    s = dodajStrone(wezly_.value(S::VAT), QStringLiteral("Rozliczanie VAT"), S::RozliczanieVAT,
                    QStringLiteral("Rozliczanie VA&T"));
    auto* vr = new QVBoxLayout(s);
    vr->addWidget(new QLabel(QStringLiteral("Rozliczanie VAT"), s));
    frRozliczanieVAT = lista(s, 64);
    vr->addWidget(frRozliczanieVAT, 1);
    vr->addWidget(notka(s, QStringLiteral("Jeśli nie zostanie umieszczony żaden zapis ustalający tryb odliczenia VAT, to "
                                          "system uznaje, że podmiot rozlicza się miesięcznie.")));
    auto* hz = new QHBoxLayout;
    cbZaprzestanieVAT = PoleWyboru(s, "cbZaprzestanieVAT",
                             QStringLiteral("Zaprzestano wykonywania czynności podlegających opodatkowaniem podatkiem od "
                                            "towarów i usług (VAT)"));
    lbDnia = new QLabel(QStringLiteral("dnia"), s);
    dtZaprzestanieVAT = dataEdit(s, "dtZaprzestanieVAT");
    hz->addWidget(cbZaprzestanieVAT, 1);
    hz->addWidget(lbDnia);
    hz->addWidget(dtZaprzestanieVAT);
    vr->addLayout(hz);
    lbDnia->hide();
    dtZaprzestanieVAT->hide();
    connect(cbZaprzestanieVAT, &QCheckBox::clicked, this, [this](bool on) {
        lbDnia->setVisible(on);
        dtZaprzestanieVAT->setVisible(on);
        // Today's date is offered only if the field still holds the "not set" date. Ticking the
        // box off and on again therefore keeps a date already chosen.
        if (on && dtZaprzestanieVAT->date() <= QDate(1900, 1, 1))
            dtZaprzestanieVAT->setDate(QDate::currentDate());
    });

    s = dodajStrone(wezly_.value(S::VAT), QStringLiteral("VAT-UE"), S::VATUE, QStringLiteral("VAT-U&E"));
    auto* vu = new QVBoxLayout(s);
    vu->addWidget(new QLabel(QStringLiteral("Składanie deklaracji VAT-UE"), s));
    frVATUE = lista(s, 114);
    vu->addWidget(frVATUE, 1);
    vu->addWidget(notka(s, QStringLiteral("Jeśli nie zostanie umieszczony żaden zapis ustalający tryb składania informacji "
                                          "podsumowującej, to system uznaje, że podmiot składa je kwartalnie")));

    s = dodajStrone(wezly_.value(S::VAT), QStringLiteral("Stawki VAT"), S::StawkiVAT, QStringLiteral("Staw&ki VAT"));
    auto* gs = new QGroupBox(QStringLiteral("Wybierz stawki VAT, które będą używane w tej fimie"), s);
    FTVStawkiVAT = new QTreeWidget(gs);
    FTVStawkiVAT->setObjectName(QStringLiteral("FTVStawkiVAT"));
    FTVStawkiVAT->setRootIsDecorated(false);
    // The column numbers matter: 0 holds the rate's label and identifier, 1 the tick for original
    // documents and 2 the tick for corrections. wczytajStawkiVAT writes them and StawkiVAT reads
    // them back by number.
    FTVStawkiVAT->setHeaderLabels({QStringLiteral("Stawka VAT"), QStringLiteral("Dokumenty pierwotne"), QStringLiteral("Korekty")});
    (new QVBoxLayout(gs))->addWidget(FTVStawkiVAT);
    (new QVBoxLayout(s))->addWidget(gs);
}

void TFFirma::zbudujZUS()
{
    QWidget* s = dodajStrone(nullptr, QStringLiteral("ZUS, płace, umowy"), S::ZUS, QStringLiteral("&ZUS"));
    auto* v = new QVBoxLayout(s);
    auto* gr = new QGroupBox(QStringLiteral("Rodzaj rozliczenia ZUS"), s);
    ParaOpcji(gr, BRCA, "BRCA", QStringLiteral("Powyżej 20 pracowników"), BRNA, "BRNA",
              QStringLiteral("Do 20 pracowników (dawne RNA)"));
    // osobaFizycznaClick enables this group for a natural person only and sets its choice to the
    // firm's data for anyone else.
    GBPlatnikZUS = new QGroupBox(QStringLiteral("Dane płatnika ZUS"), s);
    ParaOpcji(GBPlatnikZUS, WFRBDaneWlasciciela, "WFRBDaneWlasciciela", QStringLiteral("Dane właściciela"), WFRBDaneFirmy,
              "WFRBDaneFirmy", QStringLiteral("Dane firmy"));
    GBOdliczenieZUS = new QGroupBox(QStringLiteral(" Odliczenie od dochodu udziałowców (składki na ZUS) "), s);
    ParaOpcji(GBOdliczenieZUS, CZUSdoDW, "CZUSdoDW", QStringLiteral("Wstaw do Dowodu Wewnętrznego"), CZUSdoPIT5, "CZUSdoPIT5",
              QStringLiteral("Wstaw do Składników deklaracji PIT-5"));
    auto* hk = new QHBoxLayout;
    EKDUPath = LiniaEdycji(s, "EKDUPath", 30);
    auto* bKdu = przyciskNarzedzia(s, QStringLiteral("..."), QString());
    hk->addWidget(new QLabel(QStringLiteral("Miejsce zapisu plików KDU"), s));
    hk->addWidget(EKDUPath, 1);
    hk->addWidget(bKdu);
    auto* gpl = new QGroupBox(QStringLiteral("Płace"), s);
    cbDrukujFPFGSP = PoleWyboru(gpl, "cbDrukujFPFGSP", QStringLiteral("Drukuj na rachunkach FG i FGŚP"));
    (new QVBoxLayout(gpl))->addWidget(cbDrukujFPFGSP);
    for (QWidget* w : std::initializer_list<QWidget*>{gr, GBPlatnikZUS, GBOdliczenieZUS})
        v->addWidget(w);
    v->addLayout(hk);
    v->addWidget(gpl);
    v->addStretch();
    connect(bKdu, &QToolButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Uwaga:ścieżka dostępu nie może być podana jako wskazanie do dysku zmapowanego!"),
            EKDUPath->text());
        // Cancelling the dialog returns an empty string, and the path already entered is kept.
        if (!d.isEmpty())
            EKDUPath->setText(d);
    });
}

// Prefers the connection of the card's own command, so reads see rows the card has not committed
// yet and writes belong to the same save. Otherwise it falls back to the data module's edit
// connection. A reference cannot be empty, so with neither of them it throws.
qx::db::Connection& TFFirma::polaczenie()
{
    if (Polecenie && Polecenie->Connection)
        return Polecenie->Connection->Physical();
    if (!DataM)
        throw EMessOut(QStringLiteral("Brak połączenia z bazą danych."));
    return DataM->EditConnection.Physical();
}

void TFFirma::platnikVATClick()
{
    const bool platnik = CPlatnikVAT->isChecked();
    CVAT_UE->setEnabled(platnik);
    // A firm that does not pay VAT cannot be marked for VAT-UE. setChecked does not emit clicked,
    // so the handler that hides the VAT-UE node does not run, and the node is set by hand below,
    // after the box has its final state.
    if (!platnik)
        CVAT_UE->setChecked(false);
    PokazWezel(S::RozliczanieVAT, platnik);
    PokazWezel(S::StawkiVAT, platnik);
    PokazWezel(S::VATUE, CVAT_UE->isChecked());
}

// klik tells a user's click from the call in PrepareForm. For a natural person a click proposes
// the owner's data, while loading keeps the stored choice. For anyone else the firm's data is
// forced in both cases, as the group is then disabled.
void TFFirma::osobaFizycznaClick(bool klik)
{
    const bool osoba = COsobaFizyczna->isChecked();
    GBPlatnikZUS->setEnabled(osoba);
    if (osoba && klik)
        WFRBDaneWlasciciela->setChecked(true);
    else if (!osoba)
        WFRBDaneFirmy->setChecked(true);
}

void TFFirma::numeracjaClick()
{
    // The starting number is open for editing with yearly numbering only; the monthly kind greys
    // it out.
    const bool roczna = BRoczna->isChecked();
    LNumerStartowy->setEnabled(roczna);
    ENumerStartowy->setEnabled(roczna);
}

int TFFirma::TrybNumeracji() const
{
    // Monthly is 1, yearly 2. The answer -1 means neither button is checked, which happens when
    // PrepareForm loads a stored value other than 1 or 2.
    return BMiesieczna->isChecked() ? 1 : BRoczna->isChecked() ? 2 : -1;
}

// Takes the kind of book that the yearly history gives for the current year and puts it into the
// hidden combo. It has to run after each change in the list of kinds, and it also updates the
// carry-over page, whose columns depend on the kind.
void TFFirma::OdswiezRodzaj()
{
    const int rodzaj = RodzajEwidencjiWRoku(polaczenie(), PobierzIdObiektu(), ERokAktualny->value());
    // Kinds 1 to 3 become indexes 0 to 2, so kind 2 selects index 1. Any other answer selects
    // nothing, and ApplyChanges then stores a null kind.
    CRodzajDzialalnosci->setCurrentIndex(rodzaj >= 1 && rodzaj <= 3 ? rodzaj - 1 : -1);
    UstawMiesiacePrzeniesienia();
}

void TFFirma::UstawMiesiacePrzeniesienia()
{
    // The start date and the date of entry into the program together decide which months take
    // amounts, which year they belong to and whether the page is offered at all.
    const auto m = qx::firms::UstalMiesiacePrzeniesienia(EDataRozpoczecia->date(), EDataWPeltoze->date());
    for (int i = 0; i < 12; ++i)
        frMiesiace[size_t(i)]->setEnabled(m.Dostepny[size_t(i)]);
    PokazWezel(S::Przeniesienie, m.Widoczna);
    int rodzaj = -1;
    // The kind of book is optional here: if it cannot be read, the heading and columns are made
    // for kind -1 and no error reaches the user, who may simply be changing a date.
    try {
        const qx::db::StatementsMayFail mayFail;
        rodzaj = RodzajEwidencjiWRoku(polaczenie(), PobierzIdObiektu(), m.Rok);
    } catch (const std::exception&) {
        rodzaj = -1;
    }
    Label24->setText(qx::firms::NaglowekPrzeniesienia(m.Rok, rodzaj));
    for (int i = 0; i < 12; ++i)
        if (auto* r = RamkiPrzeniesienia[size_t(i)]) {
            r->UstawRodzajEwidencji(rodzaj);
            r->UstawDostepnosc(m.Dostepny[size_t(i)]);
        }
    // The year and kind are remembered because loading and saving the month amounts must use the
    // same pair that the frames were last set up for.
    rokPrzeniesienia_ = m.Rok;
    rodzajPrzeniesienia_ = rodzaj;
    const auto naglowki = qx::firms::NaglowkiKolumnPrzeniesienia(rodzaj);
    // With three headings for a kind, labels 0 to 2 are shown and labels 3 to 7 are hidden and
    // emptied, so nothing stays from a kind shown before.
    for (int i = 0; i < NaglowkiKolumn.size(); ++i) {
        NaglowkiKolumn[i]->setVisible(i < naglowki.size());
        NaglowkiKolumn[i]->setText(i < naglowki.size() ? naglowki[i].first : QString());
    }
}

void TFFirma::odswiezListe(TFrBrowser* f)
{
    try {
        // Because an error stops here, przygotujListy can go on with the remaining lists. A
        // mistake in a list's query therefore shows up as an empty grid and not as a message.
        f->DBGrid->Init();
    } catch (const std::exception&) {
        // A list that cannot be read shows empty, as the card's reads do.
    }
}

void TFFirma::ustawFiltrAdresow()
{
    const QStringList typy = qx::firms::TypyAdresow(cbDzialalnosci->isChecked(), cbSiedziby->isChecked(),
                                                    cbKorespondencji->isChecked());
    QStringList miejsca;
    QVariantMap p{{QStringLiteral("firma"), PobierzIdObiektu()}};
    // Builds one placeholder for each address type, so two types give "in (:t0,:t1)" with the
    // values bound as t0 and t1. The placeholder names and the parameter keys must stay in step.
    for (int i = 0; i < typy.size(); ++i) {
        miejsca << QStringLiteral(":t") + QString::number(i);
        p.insert(QStringLiteral("t") + QString::number(i), typy[i]);
    }
    frAdresy->BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma and UPPER(TYP_ADRESU) in (")
                                            + miejsca.join(u',') + u')';
    frAdresy->BrowseDataSet.Parameters = p;
    odswiezListe(frAdresy);
}

// Shows either the shares from every inventory of the firm or, with the box ticked, those of the
// inventory in force on the first day of the current month. Refreshing the grid alone would keep
// the old inventory, so callers use this method after a change.
void TFFirma::odswiezUdzialy()
{
    TQXADODataSet& d = frUdzialy->BrowseDataSet;
    if (CBiezace->isChecked()) {
        const QDate pierwszy(ERokAktualny->value(), EMiesiacAktualny->currentIndex() + 1, 1);
        const int remanent = qx::firms::BiezacyRemanent(polaczenie(), PobierzIdObiektu(), pierwszy);
        d.SqlMainFilter = QStringLiteral("r.ID_FIRMY = :firma and u.ID_REMANENTU = :remanent");
        // If no inventory is found, 0 is bound for both the firm and the inventory, so the list
        // comes out empty instead of showing the firm's other shares.
        d.Parameters = {{QStringLiteral("firma"), remanent ? PobierzIdObiektu() : 0}, {QStringLiteral("remanent"), remanent}};
    } else {
        d.SqlMainFilter = QStringLiteral("r.ID_FIRMY = :firma");
        d.Parameters = {{QStringLiteral("firma"), PobierzIdObiektu()}};
    }
    odswiezListe(frUdzialy);
}

// The address form gets its owner through these globals, so this must be called right before the
// form is opened. The variant separates an ordinary firm address from the place where documents
// are kept.
void TFFirma::ustawParametryAdresu(int wariant)
{
    qx::TypFormatkiAdresu = wariant;
    qx::IdWlascicielaAdresu = PobierzIdObiektu();
    qx::NazwaWlascicielaAdresu = LName->text();
}

void TFFirma::ustawParametryRodzaju()
{
    // The form for a year's kind takes the firm and the year from the parameter list, so both are
    // put there just before the form opens.
    TListaParametrow::Dodaj(QStringLiteral("IDFirmy"), PobierzIdObiektu());
    TListaParametrow::Dodaj(QStringLiteral("RokAktualny"), ERokAktualny->value());
}

// Gives each list frame its query and columns, and then replaces its button handlers where the
// card has to do something before or after the frame's own action. It needs the firm's identifier,
// so PrepareForm calls it once the identifier is set. The handlers ask for the identifier again at
// each click.
void TFFirma::przygotujListy()
{
    const int firma = PobierzIdObiektu();
    auto przygotuj = [&](TFrBrowser* f, const QString& zrodlo, const QString& filtr, const QString& klucz,
                         const QString& kolejnosc, const std::vector<KolumnaListy>& kolumny) {
        // The card's uncommitted rows are read where they were written.
        UstawListeRamki(f, Polecenie, zrodlo, filtr, klucz, kolejnosc, {{QStringLiteral("firma"), firma}});
        odswiezListe(f);
        UstawKolumnyListy(f->DBGrid, kolumny);
    };
    // Handlers of the frames' buttons replaced by the card's own.
    auto zastap = [this](TFrBrowser* f, std::function<void()> dodaj, std::function<void()> popraw,
                         std::function<void()> usun) {
        ZastapPrzyciskiRamki(this, f, std::move(dodaj), std::move(popraw), std::move(usun));
    };

    // A business address, type D, with RV_ZNACZNIK equal to 1 is shown as "DG"; other rows show
    // their plain type in capitals.
    const QString adresy = QStringLiteral(
        "select ID_ADRESY_FIRMY, MIEJSCOWOSC, KOD_POCZTOWY, ULICA, NR_DOMU, NR_LOKALU, RV_DATA_OD, "
        "UPPER(TYP_ADRESU) || case when RV_ZNACZNIK = 1 and UPPER(TYP_ADRESU) = 'D' then 'G' else '' end as TYP_ADRESU, "
        "RV_DATA_DO from ADRESY_FIRMY");
    przygotuj(frAdresy, adresy, QStringLiteral("ID_FIRMY = :firma"), QStringLiteral("ID_ADRESY_FIRMY"),
              QStringLiteral("RV_DATA_OD"),
              {{QStringLiteral("RV_DATA_OD"), QStringLiteral("Od dnia"), 0},
               {QStringLiteral("RV_DATA_DO"), QStringLiteral("Do dnia"), 0},
               {QStringLiteral("MIEJSCOWOSC"), QStringLiteral("Miasto"), 200},
               {QStringLiteral("KOD_POCZTOWY"), QStringLiteral("Kod Pocztowy"), 0},
               {QStringLiteral("ULICA"), QStringLiteral("Ulica"), 0},
               {QStringLiteral("NR_DOMU"), QStringLiteral("Nr domu"), 0},
               {QStringLiteral("NR_LOKALU"), QStringLiteral("Nr mieszkania"), 0},
               {QStringLiteral("TYP_ADRESU"), QStringLiteral("Typ adresu"), 0}});
    // The filter given above covers the firm only. This call replaces it with the one that also
    // follows the three address boxes.
    ustawFiltrAdresow();
    siatkaAdresow_ = std::make_unique<SiatkaListy>(frAdresy->DBGrid);
    zastap(
        frAdresy,
        [this] {
            ustawParametryAdresu(qx::WariantAdresuFirmy);
            frAdresy->BInsertClick();
        },
        [this] {
            ustawParametryAdresu(qx::WariantAdresuFirmy);
            const auto id = siatkaAdresow_->BiezacyId();
            // Without a current row, or when EditRecord returns false, the handler ends here and
            // the documentation addresses are left alone.
            if (!id || !EditRecord(*DataM, 15, siatkaAdresow_.get(), Polecenie, false, {}, false))
                return;
            // The type is read from the table after the edit, because the user may have changed it
            // in the form. Only a type S address, the registered seat, is copied to the
            // documentation addresses, and then that list is refreshed too.
            auto r = polaczenie().exec(QStringLiteral("select UPPER(TYP_ADRESU) from ADRESY_FIRMY where ID_ADRESY_FIRMY = ?"),
                                       qx::db::Params(QVariantList{*id}));
            if (!r.eof() && r.value(0).toString() == QStringLiteral("S")) {
                qx::firms::KopiujAdresSiedzibyDoDokumentacji(polaczenie(), PobierzIdObiektu(), int(*id));
                odswiezListe(frDokumentacja);
            }
            frAdresy->DBGrid->setFocus();
        },
        [this] { frAdresy->BDelClick(); });

    // The sign of ID_URZEDU_SKARBOWEGO is used as a kind here: negative is shown as "Siedziba",
    // positive as "Biuro", zero or null as an empty text. Only rows of type R belong to this list.
    przygotuj(frDokumentacja,
              QStringLiteral("select ID_ADRESY_FIRMY, case when ID_URZEDU_SKARBOWEGO < 0 then 'Siedziba' when "
                             "ID_URZEDU_SKARBOWEGO > 0 then 'Biuro' else '' end as TYP, MIEJSCOWOSC, KOD_POCZTOWY, ULICA, "
                             "NR_DOMU, NR_LOKALU, RV_DATA_OD, UPPER(TYP_ADRESU) as TYP_ADRESU, RV_DATA_DO from ADRESY_FIRMY"),
              QStringLiteral("ID_FIRMY = :firma and TYP_ADRESU = 'R'"), QStringLiteral("ID_ADRESY_FIRMY"),
              QStringLiteral("RV_DATA_OD"),
              {{QStringLiteral("TYP"), QStringLiteral("Typ"), 0},
               {QStringLiteral("RV_DATA_OD"), QStringLiteral("Od dnia"), 0},
               {QStringLiteral("RV_DATA_DO"), QStringLiteral("Do dnia"), 0},
               {QStringLiteral("MIEJSCOWOSC"), QStringLiteral("Miasto"), 200},
               {QStringLiteral("KOD_POCZTOWY"), QStringLiteral("Kod Pocztowy"), 0},
               {QStringLiteral("ULICA"), QStringLiteral("Ulica"), 0},
               {QStringLiteral("NR_DOMU"), QStringLiteral("Nr domu"), 0},
               {QStringLiteral("NR_LOKALU"), QStringLiteral("Nr mieszkania"), 0}});
    zastap(
        frDokumentacja,
        [this] {
            ustawParametryAdresu(qx::WariantAdresuDokumentacji);
            frDokumentacja->BInsertClick();
        },
        [this] {
            ustawParametryAdresu(qx::WariantAdresuDokumentacji);
            frDokumentacja->BUpdateClick();
        },
        [this] { frDokumentacja->BDelClick(); });

    // Shares and inventories on the card's command too: a new firm that is
    // not saved takes them with it.
    przygotuj(frUdzialy,
              QStringLiteral("select u.ID_REMANENTU, u.ID, w.NAZWISKO, w.IMIE_1, u.PROCENT, r.DATA from RV_UDZIALY u "
                             "join RV_UDZIALOWIEC w on w.ID = u.ID_UDZIALOWCA join RV_REMANENT r on r.ID = u.ID_REMANENTU"),
              QStringLiteral("r.ID_FIRMY = :firma"), QStringLiteral("u.ID"), QStringLiteral("r.DATA"),
              {{QStringLiteral("DATA"), QStringLiteral("Od dnia"), 85},
               {QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 85},
               {QStringLiteral("IMIE_1"), QStringLiteral("Imię"), 60},
               {QStringLiteral("PROCENT"), QStringLiteral("%"), 50}});
    siatkaUdzialow_ = std::make_unique<SiatkaListy>(frUdzialy->DBGrid);
    // setChecked does not emit clicked, so the list has to be refreshed by the explicit call that
    // follows.
    CBiezace->setChecked(true);
    odswiezUdzialy();
    przygotuj(frRemanenty, QStringLiteral("select ID, NUMER, DATA, KWOTA, ZMIANA_UDZIALOW from RV_REMANENT"),
              QStringLiteral("ID_FIRMY = :firma"), QStringLiteral("ID"), QStringLiteral("NUMER"),
              {{QStringLiteral("NUMER"), QStringLiteral("Numer"), 0},
               {QStringLiteral("DATA"), QStringLiteral("Data"), 0},
               {QStringLiteral("KWOTA"), QStringLiteral("Kwota"), 0}});
    if (BrowseModel* m = frRemanenty->DBGrid->Model())
        m->SetKind(QStringLiteral("KWOTA"), BrowseModel::Kind::Money);
    siatkaRemanentow_ = std::make_unique<SiatkaListy>(frRemanenty->DBGrid);
    // Both lists share one set of handlers because shares are entered through the form of their
    // inventory, object type 9. Adding or editing in either list opens that form.
    for (const auto& para : {std::pair{frUdzialy, siatkaUdzialow_.get()}, std::pair{frRemanenty, siatkaRemanentow_.get()}}) {
        // Named copies: clang 14 cannot capture a structured binding in a lambda.
        const auto f = para.first;
        const auto siatka = para.second;
        zastap(
            f,
            [this, f] {
                AddRecordSimple(*DataM, 9, nullptr, Polecenie, false, PobierzIdObiektu(), false);
                // The shares go through odswiezUdzialy because a new inventory may have become the
                // current one, which changes the filter and not just the rows.
                f == frUdzialy ? odswiezUdzialy() : odswiezListe(f);
            },
            [this, f, siatka] {
                // The key of the shares list is the share, but the form needs the inventory: for
                // share 40 of inventory 7 it must open 7, taken from column 0. In the inventory
                // list the key is already the right number.
                if (const auto id = siatka->BiezacyId()) {
                    // The shares list's first column is its inventory.
                    const QString remanent = f == frUdzialy ? f->DBGrid->Model()->data(
                                                                      f->DBGrid->Model()->index(f->DBGrid->currentIndex().row(), 0),
                                                                      BrowseModel::ValueRole).toString()
                                                            : QString::number(*id);
                    EditRecordSimple(*DataM, 9, nullptr, Polecenie, remanent, false);
                }
                f == frUdzialy ? odswiezUdzialy() : odswiezListe(f);
            },
            [this, f, siatka] {
                // Inventories are checked against locked periods by their DATA column. The check
                // must come before the deletion, so that an exception from it leaves the row in
                // place.
                if (f == frRemanenty) {
                    ZaznaczoneListy z(f->DBGrid, *siatka);
                    SprawdzBlokadeZaznaczonych(z, QStringLiteral("DATA"), QStringLiteral("RV_REMANENT"), PobierzIdObiektu());
                }
                f->BDelClick();
                f == frUdzialy ? odswiezUdzialy() : odswiezListe(f);
            });
        f->TypObiektu = 9;
    }

    przygotuj(frRodzaje,
              QStringLiteral("select h.ID, h.Rok, r.NAZWA_DZIALALNOSCI, h.RV_RYCZALT_JAKO_NAJEM from RV_HISTORIA_DZIALALNOSCI h "
                             "join RV_RODZAJ_DZIALALNOSCI r on r.ID = h.RV_ID_RODZAJU"),
              QStringLiteral("h.IDFIRMY = :firma"), QStringLiteral("h.ID"), QStringLiteral("h.Rok desc"),
              {{QStringLiteral("Rok"), QStringLiteral("Rok"), 60},
               {QStringLiteral("NAZWA_DZIALALNOSCI"), QStringLiteral("Rodzaj działalności"), 260},
               {QStringLiteral("RV_RYCZALT_JAKO_NAJEM"), QStringLiteral("Najem zryczałtowany"), 140}});
    siatkaRodzajow_ = std::make_unique<SiatkaListy>(frRodzaje->DBGrid);
    frRodzaje->DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        if (BrowseModel* m = frRodzaje->DBGrid->Model(); m && i.column() == m->ColumnIndex(QStringLiteral("RV_RYCZALT_JAKO_NAJEM")))
            tekst = tekst.toInt() != 0 ? QStringLiteral("✓") : QString();
    };
    zastap(
        frRodzaje,
        [this] {
            ustawParametryRodzaju();
            frRodzaje->BInsertClick();
            OdswiezRodzaj();
        },
        [this] {
            ustawParametryRodzaju();
            frRodzaje->BUpdateClick();
            OdswiezRodzaj();
        },
        [this] {
            const auto id = siatkaRodzajow_->BiezacyId();
            if (!id)
                return;
            // The question to the user depends on the year, which is read from the table by the
            // row's identifier. A refusal leaves before anything is deleted.
            auto r = polaczenie().exec(QStringLiteral("select Rok from RV_HISTORIA_DZIALALNOSCI where ID = ?"),
                                       qx::db::Params(QVariantList{*id}));
            if (!r.eof() && !qx::firms::PotwierdzUsuniecieRodzaju(polaczenie(), PobierzIdObiektu(), r.value(0).toInt()))
                return;
            frRodzaje->BDelClick();
            // The deleted year may be the current one, so the hidden kind and the carry-over page
            // are worked out again.
            OdswiezRodzaj();
        });

    // Two columns are packed into one number: mp 1 with kwartalny_vat 1 gives 11, mp 2 with
    // kwartalny_vat 0 gives 2. OpisTrybuRozliczeniaVAT turns the number into words when the cell
    // is drawn.
    przygotuj(frRozliczanieVAT,
              QStringLiteral("select id_historiamp, rv_data_od, mp + kwartalny_vat * 10 as TRYB from HistoriaMP"),
              QStringLiteral("id_firmy = :firma"), QStringLiteral("id_historiamp"), QStringLiteral("rv_data_od"),
              {{QStringLiteral("rv_data_od"), QStringLiteral("Od dnia"), 0},
               {QStringLiteral("TRYB"), QStringLiteral("Typ rozliczenia"), 0}});
    frRozliczanieVAT->DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        if (BrowseModel* m = frRozliczanieVAT->DBGrid->Model(); m && i.column() == m->ColumnIndex(QStringLiteral("TRYB")))
            tekst = qx::firms::OpisTrybuRozliczeniaVAT(tekst.toInt());
    };
    przygotuj(frVATUE, QStringLiteral("select ID, DataOd, KwartalMiesiac, IDFirmy from RV_D_VATUE"),
              QStringLiteral("IDFirmy = :firma"), QStringLiteral("ID"), QStringLiteral("DataOd"),
              {{QStringLiteral("DataOd"), QStringLiteral("Od dnia"), 0},
               {QStringLiteral("KwartalMiesiac"), QStringLiteral("VAT-UE"), 0}});
    frVATUE->DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        if (BrowseModel* m = frVATUE->DBGrid->Model(); m && i.column() == m->ColumnIndex(QStringLiteral("KwartalMiesiac")))
            tekst = qx::firms::OpisTrybuVATUE(tekst);
    };
    // The forms behind these two lists get the firm through KontekstOkna, so it is set again
    // before every action; another window may have changed it in between.
    for (TFrBrowser* f : {frRozliczanieVAT, frVATUE})
        zastap(
            f,
            [this, f] {
                KontekstOkna = PobierzIdObiektu();
                f->BInsertClick();
            },
            [this, f] {
                KontekstOkna = PobierzIdObiektu();
                f->BUpdateClick();
            },
            [this, f] {
                KontekstOkna = PobierzIdObiektu();
                f->BDelClick();
            });

    // The accounts frame on the card's command: a new firm's accounts go
    // with it when it is cancelled.
    FrKonta->Ustaw(qx::dictionaries::TypRachunkuFirmy, firma, Polecenie);
    // The default account only with its right; the frame then marks it.
    QObject::disconnect(FrKonta->BDomyslne, &QAbstractButton::clicked, FrKonta, nullptr);
    connect(FrKonta->BDomyslne, &QAbstractButton::clicked, this, [this] {
        WykonajZKomunikatem([this] {
            SprawdzUprawnienie(QStringLiteral("RV.Fm.Edy.RachBank.UstDom"), true, 0);
            FrKonta->BDomyslneClick();
        });
    });
}

// Fills the tree from the firm's rates. The identifier goes into the item's data so that StawkiVAT
// can return it with the ticks; a new firm is marked as such in the call.
void TFFirma::wczytajStawkiVAT()
{
    FTVStawkiVAT->clear();
    for (const auto& s : qx::firms::StawkiKarty(polaczenie(), PobierzIdObiektu(), Tryb == TrybDodawania)) {
        auto* w = new QTreeWidgetItem(FTVStawkiVAT);
        w->setText(0, s.Etykieta);
        w->setData(0, Qt::UserRole, s.Id);
        w->setFlags(w->flags() | Qt::ItemIsUserCheckable);
        w->setCheckState(1, s.Pierwotne ? Qt::Checked : Qt::Unchecked);
        w->setCheckState(2, s.Korygujace ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<qx::firms::StawkaKarty> TFFirma::StawkiVAT() const
{
    std::vector<qx::firms::StawkaKarty> stawki;
    for (int i = 0; i < FTVStawkiVAT->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* w = FTVStawkiVAT->topLevelItem(i);
        // The values are matched to the fields of StawkaKarty by position: identifier, label,
        // original documents, corrections. The order here must follow that type.
        stawki.push_back({w->data(0, Qt::UserRole).toInt(), w->text(0), w->checkState(1) == Qt::Checked,
                          w->checkState(2) == Qt::Checked});
    }
    return stawki;
}

bool TFFirma::SprawdzStawkiVAT() const
{
    // Takes the ticks as they stand on the screen, so the answer reflects unsaved changes.
    return qx::firms::SprawdzStawkiKarty(CPlatnikVAT->isChecked(), StawkiVAT());
}

void TFFirma::zapiszStawkiVAT(qx::db::Connection& c)
{
    qx::firms::ZapiszStawkiKarty(c, PobierzIdObiektu(), StawkiVAT());
}

// Fills the card in two steps. The first depends on the mode: a new firm gets a placeholder row
// and default values, an existing one is read from Rekord. The second is common: it prepares the
// lists, repeats the work that clicks would have done and loads the firm's settings. The
// identifier must be set in the first step because the second one reads and filters by it.
void TFFirma::PrepareForm(bool)
{
    const QDate dzis = QDate::currentDate();
    if (Tryb == TrybDodawania) {
        // Runs before the defaults below, so that it cannot overwrite them.
        WczytajPola(nullptr);
        CAktywna->setChecked(true);
        COsobaFizyczna->setChecked(true);
        rbMarzaNetto->setChecked(true);
        // The placeholder row gives the new firm an identifier before it is saved, so addresses,
        // accounts and shares can already refer to it. It is written through the card's command.
        UstawIdObiektu(WstawRekordZastepczy(*Polecenie, 3));
        setWindowTitle(QStringLiteral("Dodawanie nowej firmy"));
        BRoczna->setChecked(true);
        BRNA->setChecked(true);
        EMiesiacAktualny->setCurrentIndex(dzis.month() - 1);
        ERokAktualny->setValue(dzis.year());
        // The order matters: setting the start date also sets the date of entry into the program,
        // so that field comes last.
        for (QDateEdit* d : {EDataRejestracji, EDataRozpoczecia, EDataWPeltoze})
            d->setDate(QDate(dzis.year(), 1, 1));
        pnAkceptacjaHistorii->hide();
        // A new firm has no history to confirm, so the panel is hidden and the box counts as
        // ticked.
        cbAkceptacjaHistorii->setChecked(true);
        ENumerStartowy->SetValue(1);
        // A new firm is watched from January 2013.
        cbMiesiac24dPDOF->setCurrentIndex(0);
        neMiesiac24dPDOF->setValue(2013);
        rbSerwerTestowy->setChecked(true);
        rbObowiazekPodatkowy->setChecked(true);
    } else if (Rekord) {
        const TDataSet& w = *Rekord;
        // The identifier is read by position, so it has to be the first column of the record.
        UstawIdObiektu(w.Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja danych firmy ") + w.FieldByName(QStringLiteral("NAZWA")).AsString());
        const int tryb = w.FieldByName(QStringLiteral("RV_TRYB_NUMERACJI")).AsInteger();
        // A button in an exclusive group cannot be unchecked from code, so exclusivity is lifted
        // while both are set. That way a stored value other than 1 or 2 can leave both of them
        // off.
        BMiesieczna->setAutoExclusive(false);
        BRoczna->setAutoExclusive(false);
        BMiesieczna->setChecked(tryb == 1);
        BRoczna->setChecked(tryb == 2);
        BMiesieczna->setAutoExclusive(true);
        BRoczna->setAutoExclusive(true);
        (w.FieldByName(QStringLiteral("RV_RCA")).AsInteger() != 0 ? BRCA : BRNA)->setChecked(true);
        const QDate koniec = w.FieldByName(QStringLiteral("RV_DATA_ZAK_DZIAL")).AsDate();
        // A null date, or one not later than 1 January 1900, means the firm is still active. The
        // VAT end date below follows the same rule.
        cbDzialZakonczona->setChecked(koniec.isValid() && koniec > QDate(1900, 1, 1));
        EDataZakonczenia->setVisible(cbDzialZakonczona->isChecked());
        if (cbDzialZakonczona->isChecked())
            EDataZakonczenia->setDate(koniec);
        const int marza = w.FieldByName(QStringLiteral("RV_SPOSOB_KSIEGOWANIA_MARZY")).AsInteger();
        if (marza == 1)
            rbMarzaNetto->setChecked(true);
        else if (marza == 2)
            rbMarzaBrutto->setChecked(true);
        const QDate koniecVAT = w.FieldByName(QStringLiteral("RV_DATA_KONCA_VAT")).AsDate();
        cbZaprzestanieVAT->setChecked(koniecVAT.isValid() && koniecVAT > QDate(1900, 1, 1));
        lbDnia->setVisible(cbZaprzestanieVAT->isChecked());
        dtZaprzestanieVAT->setVisible(cbZaprzestanieVAT->isChecked());
        if (cbZaprzestanieVAT->isChecked())
            dtZaprzestanieVAT->setDate(koniecVAT);
        // Kept so that ApplyChanges can tell whether this save is the one that turns the running
        // update on.
        wczytaneAuto24D_ = w.FieldByName(QStringLiteral("RV_AUTO24D")).AsInteger();
        cbAktualizujNaBiezaco24D->setChecked(wczytaneAuto24D_ == 1);
        const QDate miesiac = w.FieldByName(QStringLiteral("RV_MIESIAC_AKTUALNY")).AsDate();
        // The month is stored as a date: 1 May 2024 gives index 4 and year 2024. Without a valid
        // date today's month and year are used.
        EMiesiacAktualny->setCurrentIndex(miesiac.isValid() ? miesiac.month() - 1 : dzis.month() - 1);
        ERokAktualny->setValue(miesiac.isValid() ? miesiac.year() : dzis.year());
        IdReprezentanta = w.FieldByName(QStringLiteral("RV_ID_REPREZENTANTA")).AsInteger();
        ENumerStartowy->SetValue(w.FieldByName(QStringLiteral("RV_NUMER_STARTOWY")).AsInteger());
        const auto osoby = qx::firms::WczytajOdpowiedzialnych(polaczenie(), PobierzIdObiektu());
        for (int z = 0; z < qx::firms::LiczbaZakresow; ++z)
            if (osoby[size_t(z)].IdUzytkownika != 0) {
                eOdpow[size_t(z)]->setText(osoby[size_t(z)].Opis);
                eOdpow[size_t(z)]->setProperty("Tag", osoby[size_t(z)].IdUzytkownika);
            }
        const auto [rok24, miesiac24] = qx::firms::WczytajMiesiac24d(polaczenie(), PobierzIdObiektu(), dzis);
        // The loaded month and year are kept for ApplyChanges, which compares them with what is
        // being saved.
        wczytanyRok24d_ = rok24;
        wczytanyMiesiac24d_ = miesiac24;
        neMiesiac24dPDOF->setValue(rok24);
        cbMiesiac24dPDOF->setCurrentIndex(miesiac24 - 1);
        // Ticking the box from code does not emit clicked, so nieMonitorujClick is called further
        // down to hide the month controls.
        cbNieMonitoruj->setChecked(rok24 == qx::firms::RokBezMonitorowania24d);
        // The bound fields must be loaded before the acceptance box is tested below, because
        // RV_HISTORIA is what sets that box.
        WczytajPola(Rekord);
        if (WeryfikacjaHistoriiDzialalnosci) {
            PokazStrone(S::RodzajDzialalnosci);
            frRodzaje->setFixedHeight(219);
        }
        // The panel is shown when a check of the history was asked for, or while the user has not
        // yet accepted the history.
        pnAkceptacjaHistorii->setVisible(WeryfikacjaHistoriiDzialalnosci || !cbAkceptacjaHistorii->isChecked());
    }
    if (cbNieMonitoruj->isChecked())
        nieMonitorujClick();
    // The starting number counts from 1, so a stored zero is replaced before the user sees it.
    if (ENumerStartowy->Value() == 0)
        ENumerStartowy->SetValue(1);
    LName->setText(ENazwaKrotka->text());
    przygotujListy();
    OdswiezRodzaj();
    // Loading does not emit clicked, so the enabled and hidden states that depend on the boxes are
    // worked out by calling the handlers directly.
    numeracjaClick();
    osobaFizycznaClick(false);
    if (CKsiega2007->checkState() != Qt::PartiallyChecked)
        CKsiega2007->setTristate(false);
    CVAT_UE->setEnabled(CPlatnikVAT->isChecked());
    platnikVATClick();
    // The year and the kind for the carry-over must be settled before the month frames are loaded,
    // since the loop below passes both to each frame.
    UstawMiesiacePrzeniesienia();
    for (auto* r : RamkiPrzeniesienia)
        if (r)
            r->WczytajPrzeniesienie(polaczenie(), rokPrzeniesienia_, rodzajPrzeniesienia_, PobierzIdObiektu());

    // Per-firm settings (defaults for a new firm: its placeholder has none).
    const auto opcje = qx::firms::WczytajOpcjeFirmy(polaczenie(), PobierzIdObiektu());
    clKonfiguracjaEDeklaracji->clear();
    for (const auto& t : qx::firms::TypyEDeklaracji()) {
        auto* p = new QListWidgetItem(QString::fromLatin1(t.Nazwa), clKonfiguracjaEDeklaracji);
        p->setData(Qt::UserRole, t.Kod);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(opcje.EDeklaracje.contains(t.Kod) ? Qt::Checked : Qt::Unchecked);
    }
    (opcje.DokadEDeklaracje == 1 ? rbSerwerMF : rbSerwerTestowy)->setChecked(true);
    cbDrukujUID->setChecked(opcje.DrukujUID);
    cbZapisaneJakoGotowe->setChecked(opcje.ZapisaneJakoGotowe);
    cbDrukujNaglowekUPO->setChecked(opcje.DrukujNaglowekUPO);
    cbDrukujUPO->setChecked(opcje.DrukujUPO);
    (opcje.KsiegowanieReczne == 1 ? rbDataDokumentu : rbObowiazekPodatkowy)->setChecked(true);
    cbUEKdoUEK->setChecked(opcje.UEKdoUEK);
    cbDrukujFPFGSP->setChecked(opcje.DrukujFPFGSP);
    PokazWezel(S::Elektroniczne, OpcjeProgramu.UzywajEDeklaracji == 1);
    wczytajStawkiVAT();
    // The caller can name the page to open by its letter; only the first character counts. This
    // comes last because PokazStrone ignores hidden nodes, and their visibility is settled by the
    // calls above.
    const QString klawisz = PobierzParametr(QStringLiteral("KeyToPressOnFirma")).toString();
    if (!klawisz.isEmpty())
        PokazStrone(klawisz.at(0).unicode());
}

void TFFirma::showEvent(QShowEvent* e)
{
    TFFormatkaEdit::showEvent(e);
    // The name gets the focus only on the general page, so a card opened on another page does not
    // send it to a control that is out of sight.
    if (BiezacaStrona() == S::DaneOgolne)
        ENazwaKrotka->setFocus();
}

// Takes a snapshot of the controls for SprawdzKarteFirmy, which can then judge the card without
// knowing its widgets. It includes changes that are not saved yet.
qx::firms::StanKartyFirmy TFFirma::Stan() const
{
    qx::firms::StanKartyFirmy s;
    s.IdFirmy = PobierzIdObiektu();
    s.DataRozpoczecia = EDataRozpoczecia->date();
    // Undecided is -1, ticked 1 and unticked 0. The partial state is tested first because
    // isChecked cannot tell it apart from a ticked box.
    s.Ksiega2007 = CKsiega2007->checkState() == Qt::PartiallyChecked ? -1 : CKsiega2007->isChecked() ? 1 : 0;
    s.RokAktualny = ERokAktualny->value();
    s.NazwaKrotka = ENazwaKrotka->text();
    s.NazwaPelna = ENazwaPelna->toPlainText();
    s.NIP = ENip->text();
    // The grid's rows, whatever the kind boxes let it show.
    s.MaAdres = frAdresy->BUpdate->isEnabled();
    s.TrybNumeracji = TrybNumeracji();
    // With no kind selected the index is -1, so the snapshot carries 0.
    s.RodzajEwidencji = CRodzajDzialalnosci->currentIndex() + 1;
    s.PlatnikVAT = CPlatnikVAT->isChecked();
    s.StawkiWybrane = SprawdzStawkiVAT();
    return s;
}

void TFFirma::BInfoClick()
{
    PokazKomunikat(qx::firms::TekstInformacjiDlaPoczatkujacych(), QStringLiteral("Informacja dla początkujących"),
                   MB_ICONINFORMATION | MB_OK);
}

// Checks the card before the save. A normal return lets the save go on; a refusal opens the right
// page, puts the focus on the control at fault and throws, which stops it.
void TFFirma::BOKClick()
{
    WeryfikacjaHistoriiDzialalnosci = false;
    if (shell::RibbonMenu* wstazka = shell::BiezacyRibbon(); wstazka && wstazka->PasekKomunikatuWidoczny())
        wstazka->UkryjPasekKomunikatu();
    qx::firms::StanKartyFirmy s = Stan();
    const qx::firms::OdmowaKarty o = qx::firms::SprawdzKarteFirmy(polaczenie(), s);
    // The check works on the snapshot and may settle Ksiega2007 itself. If it comes back as 1
    // while the box is not ticked, the box is brought into line, because the save reads the box
    // and not the snapshot.
    if (s.Ksiega2007 == 1 && CKsiega2007->checkState() != Qt::Checked) {
        CKsiega2007->setTristate(false);
        CKsiega2007->setCheckState(Qt::Checked);
    }
    if (!o.Odmowa)
        return;
    // The page is switched first, so that the control is in view when it gets the focus.
    PokazStrone(o.Strona);
    // The control is found by its object name, so the names given in the builders must match those
    // that the check returns. Renaming a control there would lose the focus without any error.
    QObject* kontrolka = o.Kontrolka.isEmpty() ? nullptr : findChild<QWidget*>(o.Kontrolka);
    if (auto* w = qobject_cast<QWidget*>(kontrolka))
        w->setFocus();
    // A refusal without a message still has to stop the save, so the exception is thrown with
    // empty texts.
    if (o.Komunikat.isEmpty())
        throw EMessOut(nullptr, nullptr, QString(), QString(), 0);
    throw EMessOut(kontrolka, nullptr, o.Komunikat, QStringLiteral("Uwaga !"), 0);
}

// Sets the parameters of the update command and writes the data kept outside the firm's row:
// responsible persons, carry-over amounts, options, VAT rates and the monitored month. At the end
// it leaves two flags for PoZapisie.
void TFFirma::ApplyChanges(TCommand& p)
{
    qx::db::Connection& c = polaczenie();
    const int firma = PobierzIdObiektu();
    std::array<int, qx::firms::LiczbaZakresow> osoby{};
    for (int z = 0; z < qx::firms::LiczbaZakresow; ++z)
        osoby[size_t(z)] = eOdpow[size_t(z)]->property("Tag").toInt();
    // On the card's connection: a failed or cancelled save changes nobody.
    qx::firms::ZapiszOdpowiedzialnych(c, firma, osoby);
    ZapiszPola(p);
    p.ParamByName(QStringLiteral("ID_Firmy")).Value = firma;
    // The tick decides, not the field: an unticked box writes a null date even if the hidden field
    // still holds one.
    const auto data = [&p](const char* kolumna, QCheckBox* pole, QDateEdit* d) {
        TParameter& k = p.ParamByName(QLatin1String(kolumna));
        if (pole->isChecked())
            TDataM::SetDateParam(k, d->date());
        else
            TDataM::SetNullDateParam(k);
    };
    data("RV_DATA_ZAK_DZIAL", cbDzialZakonczona, EDataZakonczenia);
    data("RV_DATA_KONCA_VAT", cbZaprzestanieVAT, dtZaprzestanieVAT);
    const auto calkowita = [&p](const char* kolumna, const QVariant& v) {
        TParameter& k = p.ParamByName(QLatin1String(kolumna));
        // The type is set explicitly because a null value carries none, and RV_ID_RODZAJU can be
        // null.
        k.DataType = QMetaType::Int;
        k.Value = v;
    };
    // Index 1 is saved as kind 2; with no kind selected a null is written instead of 0.
    calkowita("RV_ID_RODZAJU", CRodzajDzialalnosci->currentIndex() >= 0 ? QVariant(CRodzajDzialalnosci->currentIndex() + 1)
                                                                        : QVariant());
    calkowita("RV_TRYB_NUMERACJI", TrybNumeracji());
    calkowita("RV_RCA", BRCA->isChecked() ? 1 : 0);
    calkowita("RV_SPOSOB_KSIEGOWANIA_MARZY", rbMarzaNetto->isChecked() ? 1 : 2);
    // The hidden box may still be ticked while monitoring is off, so both boxes are tested and 0
    // is saved in that case.
    calkowita("RV_Auto24D", !cbNieMonitoruj->isChecked() && cbAktualizujNaBiezaco24D->isChecked() ? 1 : 0);
    calkowita("RV_ID_REPREZENTANTA", IdReprezentanta);
    calkowita("RV_Numer_Startowy", int(ENumerStartowy->Value()));
    // The current month is stored as its first day: May 2024 becomes 1 May 2024, which PrepareForm
    // splits again into month and year.
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("RV_Miesiac_Aktualny")),
                         QDate(ERokAktualny->value(), EMiesiacAktualny->currentIndex() + 1, 1));
    // If the edited firm is the one the program is working with, the copy in memory is updated
    // too; otherwise the session would go on with the old folder and, below, the old monitored
    // month.
    const bool biezaca = firma == AktualnaFirma.Id;
    if (biezaca)
        AktualnaFirma.KatalogDokumentow = EKDUPath->text();
    TZbiorTypow typy;
    typy.Dodaj(83);
    typy.Dodaj(93);
    RefreshBrowsers(typy, false);
    if (OpcjeProgramu.Monitorowany(3)) {
        // The history entry gets an image of the form, and it is made only if the program's
        // options watch this object type. The third argument is 1 for an added firm and 2 for an
        // edited one.
        const TObrazFormatki obraz(*this);
        DodajHistorie(*DataM, 3, Tryb == TrybDodawania ? 1 : 2, firma, ENazwaKrotka->text(), firma, 0,
                      ENazwaKrotka->text(), &obraz);
    }

    // The carry-over amounts of the book's month frames, then the settings,
    // the rates and the art. 24d month, all on the card's command.
    for (auto* r : RamkiPrzeniesienia)
        if (r)
            r->ZapiszPrzeniesienie(c, rokPrzeniesienia_, rodzajPrzeniesienia_, firma);
    // The object starts from its defaults and is saved as a whole, so an option that is not copied
    // from its control here would be written back as the default.
    qx::firms::OpcjeFirmy o;
    for (int i = 0; i < clKonfiguracjaEDeklaracji->count(); ++i)
        if (clKonfiguracjaEDeklaracji->item(i)->checkState() == Qt::Checked)
            o.EDeklaracje << clKonfiguracjaEDeklaracji->item(i)->data(Qt::UserRole).toInt();
    o.DokadEDeklaracje = rbSerwerMF->isChecked() ? 1 : 0;
    o.DrukujUID = cbDrukujUID->isChecked();
    o.ZapisaneJakoGotowe = cbZapisaneJakoGotowe->isChecked();
    o.DrukujNaglowekUPO = cbDrukujNaglowekUPO->isChecked();
    o.DrukujUPO = cbDrukujUPO->isChecked();
    o.KsiegowanieReczne = rbDataDokumentu->isChecked() ? 1 : 0;
    o.UEKdoUEK = cbUEKdoUEK->isChecked();
    o.DrukujFPFGSP = cbDrukujFPFGSP->isChecked();
    qx::firms::ZapiszOpcjeFirmy(c, firma, o);
    zapiszStawkiVAT(c);
    const int rok24 = neMiesiac24dPDOF->value();
    // Not monitored is stored as January 2100 whatever the hidden month says.
    const int miesiac24 = cbNieMonitoruj->isChecked() ? 1 : cbMiesiac24dPDOF->currentIndex() + 1;
    qx::firms::ZapiszMiesiac24d(c, firma, rok24, miesiac24);
    if (biezaca)
        AktualnaFirma.Miesiac24d = QDate(rok24, miesiac24, 1);
    // Both flags compare the card with what PrepareForm loaded. The second one is true only if the
    // running update is on, monitoring is on and the stored value was not already 1.
    miesiac24dZmieniony_ = rok24 != wczytanyRok24d_ || miesiac24 != wczytanyMiesiac24d_;
    wlaczonoNaBiezaco_ = cbAktualizujNaBiezaco24D->isChecked() && !cbNieMonitoruj->isChecked() && wczytaneAuto24D_ != 1;
}

// Relies on the two flags left by ApplyChanges, so it is meaningful only after that method has run
// for the same save.
void TFFirma::PoZapisie()
{
    // A save that failed and was not repeated has no identifier.
    if (PobierzIdObiektu() < 0)
        return;
    qx::firms::PoZapisieFirmy24d(polaczenie(), PobierzIdObiektu(), miesiac24dZmieniony_, wlaczonoNaBiezaco_);
}

} // namespace qx::firms_ui
