// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/edeclarations_list.h"
#include "declarations_ui/gateway_check.h"
#include "platform/edeklaracje/gateway.h"
#include "reports/report_registry.h"
#include <QTextDocument>
#include "core/data/data_module.h"
#include "core/common/formatter.h"
#include "core/errors/exception.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/settings/program_options.h"
#include "core/settings/system_options.h"
#include "core/settings/text_files.h"
#include "core/ui/application_exception.h"
#include "declarations/edeclaration_list.h"
#include "declarations/edeclaration_receipts.h"
#include "declarations/edeclaration_sending.h"
#include "declarations/edeclaration_statuses.h"
#include "declarations/templates.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/declaration_conditions.h"
#include "framework/forms/viewers.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "platform/db/connection.h"
#include "platform/db/sqltext.h"
#include "reports/print_report.h"
#include "reports/wybierz_wydruk.h"
#include <QBoxLayout>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace qx::declarations_ui {

using namespace qx::declarations;

namespace {

qx::db::Connection& polaczenie()
{
    return DataM->EditConnection.Physical();
}

} // namespace

TZapytanieListy ZapytanieListy(const TQXADODataSet& d)
{
    TZapytanieListy z;
    z.sql = qx::db::sql::withLiterals(d.SelectWithoutOrder(), d.Params(), [&z](const QVariant& v) {
        z.wartosci << v;
        return QStringLiteral("?");
    });
    return z;
}

TFEDeklaracjaB::TFEDeklaracjaB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FEDeklaracjaB"));
    setWindowTitle(QStringLiteral("E-deklaracje"));
    LBig->setText(QStringLiteral("E-deklaracje"));
    UstawTypObiektu(TypListyEDeklaracji);
    KolumnaRoku = DataOkresuEDeklaracji(OpcjeProgramu.FiltrPoDacieDo != 0);
    BrowseDataSet.SqlSource = ZrodloListyEDeklaracji();
    BrowseDataSet.SqlMainID = QStringLiteral("id");
    BrowseDataSet.SqlOrder = QStringLiteral("Podatnik, Wzorzec");

    for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BUpdate, BDel, BSelect, QXShortcutIns, QXShortcutUpd,
                                                      QXShortcutDel, QXShortcutSel})
        w->hide();
    for (QAction* a : {mDodaj, mPopraw}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    disconnect(DBGrid, &QAbstractItemView::doubleClicked, this, &TFBrowser::DBGridDblClick);
    disconnect(DBGrid, &TQXDBGrid::HaveRows, this, &TFBrowser::DBGridHaveRows);
    disconnect(DBGrid, &TQXDBGrid::DontHaveRows, this, &TFBrowser::DBGridDontHaveRows);
    disconnect(BRokFiltruj, &QAbstractButton::clicked, this, &TFBrowser::BRokFiltrujClick);
    disconnect(mUsun, nullptr, nullptr, nullptr);
    connect(DBGrid, &TQXDBGrid::HaveRows, this, &TFEDeklaracjaB::DBGridHaveRows);
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, &TFEDeklaracjaB::DBGridDontHaveRows);
    connect(BRokFiltruj, &QAbstractButton::clicked, this, &TFEDeklaracjaB::BRokFiltrujClick);
    connect(mUsun, &QAction::triggered, this, [this] { mUsunClick(); });

    BRokFiltruj->setVisible(true);
    BRokFiltruj->setToolTip(QStringLiteral("Pokaż tylko aktualny rok   <F9>"));
    auto* gora = qobject_cast<QBoxLayout*>(BRokFiltruj->parentWidget()->layout());
    lRok = new QLabel(QStringLiteral("Rok:"), BRokFiltruj->parentWidget());
    lRok->setObjectName(QStringLiteral("lRok"));
    seRokFiltracji = new QSpinBox(BRokFiltruj->parentWidget());
    seRokFiltracji->setObjectName(QStringLiteral("seRokFiltracji"));
    seRokFiltracji->setRange(2008, 3000);
    seRokFiltracji->setValue(OpcjeProgramu.RokFiltraEDeklaracji);
    if (gora) {
        gora->addWidget(lRok);
        gora->addWidget(seRokFiltracji);
    }
    connect(seRokFiltracji, &QSpinBox::valueChanged, this, [this](int rok) { seRokFiltracjiChange(rok); });

    auto* pasek = BDrukuj->parentWidget();
    auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
    BPodpiszDeklaracje = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("&Podpisz deklaracje"),
                                                QStringLiteral("Ctrl+P"), 0, lPodpisz);
    BWyslijMozliwe = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("&Wyślij deklaracje"),
                                            QStringLiteral("Ctrl+W"), 0, lWyslij);
    BPobierzUPO = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("Pobierz poświadczenie odbior&u"),
                                         QStringLiteral("Ctrl+U"), 0, lPobierz);
    BPodpiszDeklaracje->setObjectName(QStringLiteral("BPodpiszDeklaracje"));
    BWyslijMozliwe->setObjectName(QStringLiteral("BWyslijMozliwe"));
    BPobierzUPO->setObjectName(QStringLiteral("BPobierzUPO"));
    BPodpiszDeklaracje->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    BWyslijMozliwe->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    BPobierzUPO->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    BDrukuj->show();
    BEDokumenty->show();
    BDrukuj->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    BEDokumenty->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    if (uklad) {
        uklad->removeWidget(QXShortcutEsc);
        uklad->removeWidget(BClose);
        uklad->addWidget(QXShortcutEsc);
        uklad->addWidget(BClose);
    }
    const auto polacz = [this](QAbstractButton* b, void (TFEDeklaracjaB::*f)()) {
        connect(b, &QAbstractButton::clicked, this, [this, f] { WykonajZKomunikatem([this, f] { (this->*f)(); }); });
    };
    polacz(BPodpiszDeklaracje, &TFEDeklaracjaB::BPodpiszDeklaracjeClick);
    polacz(BWyslijMozliwe, &TFEDeklaracjaB::BWyslijMozliweClick);
    polacz(BPobierzUPO, &TFEDeklaracjaB::BPobierzUPOClick);
    polacz(BDrukuj, &TFEDeklaracjaB::BDrukujClick);

    mPokaz->setVisible(true);
    auto* pokaz = new QMenu(this);
    mPlikXML = pokaz->addAction(QStringLiteral("Plik deklaracji w postaci XML"));
    mPlikUPO = pokaz->addAction(QStringLiteral("Plik Urzędowego Poświadczenia Odbioru w postaci XML"));
    mPokaz->setMenu(pokaz);
    connect(mPlikXML, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { mBlank1Click(); }); });
    connect(mPlikUPO, &QAction::triggered, this,
            [this] { WykonajZKomunikatem([this] { PlikUrzdowegoPowiadczeniaOdbioru1Click(); }); });

    if (BrowseModel* m = DBGrid->Model())
        OpiszModelListyEDeklaracji(*m);

    Filtry.DodajKomponent<TFCOkresy>(KolumnaRoku, QStringLiteral("Okresy"), 105);
    Filtry.DodajKomponent<TFCDETypEDeklaracji>();
    Filtry.DodajKomponent<TFCDUdzialowiecFirma>();
    Filtry.DodajKomponent<TFCDUdzialowcy>();
    Filtry.DodajKomponent<TFCDFirmy>();
    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("dataWyslania"), QStringLiteral("Data wysłania e-deklaracji"), 410);
}

void TFEDeklaracjaB::showEvent(QShowEvent* e)
{
    TFBrowserTree::showEvent(e);
    if (BrowseModel* m = DBGrid->Model()) {
        const QList<BrowseModel::ShownColumn> kolumny = KolumnyOknaEDeklaracji();
        const QStringList nazwy = m->ColumnNames();
        for (int i = 0; i < nazwy.size(); ++i)
            DBGrid->setColumnHidden(i, !BrowseModel::Shows(kolumny, nazwy.at(i)));
        // The widths as laid out, never narrower than the caption.
        for (const BrowseModel::ShownColumn& k : kolumny)
            if (const int i = m->ColumnIndex(k.name); i >= 0)
                DBGrid->setColumnWidth(i, qMax(k.width, DBGrid->horizontalHeader()->sectionSizeHint(i)));
    }
    seRokFiltracji->setEnabled(true);
    lRok->setEnabled(true);
}

void TFEDeklaracjaB::closeEvent(QCloseEvent* e)
{
    if (DataM)
        WykonajZKomunikatem([] {
            OpcjeSystemowe o;
            ZapiszOpcjeSystemowa(*DataM, o, QStringLiteral("RokFiltraEDeklaracji"), OpcjeProgramu.RokFiltraEDeklaracji,
                                 1, 0, 0, 0);
        });
    TFBrowserTree::closeEvent(e);
}

bool TFEDeklaracjaB::CzyModulWlaczony()
{
    if (OpcjeProgramu.UzywajEDeklaracji != 0)
        return true;
    for (QWidget* w : std::initializer_list<QWidget*>{BPodpiszDeklaracje, BWyslijMozliwe, BPobierzUPO, lPodpisz,
                                                      lWyslij, lPobierz, BDrukuj})
        w->setEnabled(false);
    for (QAction* a : {mPokaz, mPlikXML, mPlikUPO})
        a->setEnabled(false);
    PokazKomunikat(QStringLiteral("Moduł e-deklaracji został wyłączony"), QStringLiteral("Uwaga"),
                   MB_ICONWARNING | MB_OK);
    return false;
}

void TFEDeklaracjaB::odswiezListy()
{
    TZbiorTypow listy;
    for (int typ : {30, 98, 99})
        listy.Dodaj(typ);
    RefreshBrowsers(listy, true);
    if (DBGrid->Active())
        DBGrid->RefreshIt();
}

QList<int> TFEDeklaracjaB::biezaceLubZaznaczone() const
{
    QList<int> id;
    for (qint64 i : DBGrid->MarkedIds())
        id << int(i);
    if (const auto biezacy = DBGrid->CurrentId(); biezacy && !id.contains(int(*biezacy)))
        id << int(*biezacy);
    return id;
}

void TFEDeklaracjaB::uslugaEDeklaracji(const char* prawo, const std::function<void()>& usluga)
{
    SprawdzUprawnienie(QLatin1String(prawo), true, 0);
    if (!CzyModulWlaczony())
        return;
    DBGrid->SynchronizeDataSet();
    // The lists are read again whatever the service ended with.
    struct Odswiez {
        TFEDeklaracjaB* okno;
        ~Odswiez() { WykonajZKomunikatem([this] { okno->odswiezListy(); }); }
    } odswiez{this};
    usluga();
}

void TFEDeklaracjaB::BPodpiszDeklaracjeClick()
{
    uslugaEDeklaracji("RV.Admin.Edekl.PodpiszDeklaracje",
                      [this] { PodpiszEDeklaracje(polaczenie(), ZapytanieListy(BrowseDataSet)); });
}

void TFEDeklaracjaB::BWyslijMozliweClick()
{
    uslugaEDeklaracji("RV.Admin.Edekl.WyslijDeklaracje",
                      [this] { WyslijEDeklaracje(polaczenie(), ZapytanieListy(BrowseDataSet), true); });
}

void TFEDeklaracjaB::BPobierzUPOClick()
{
    uslugaEDeklaracji("RV.Admin.Edekl.PobierzUPO", [] { PobierzUPO(polaczenie(), true); });
}

void TFEDeklaracjaB::mBlank1Click()
{
    SprawdzUprawnienie(QStringLiteral("RV.Admin.Edekl.PokazEDwXML"), true, 0);
    if (!CzyModulWlaczony())
        return;
    DBGrid->SynchronizeDataSet();
    if (const auto id = DBGrid->CurrentId())
        PokazXMLEDeklaracji(int(*id));
}

void PokazUPODeklaracji(QWidget* wlasciciel, int id)
{
    auto r = polaczenie().exec(QStringLiteral("select UPO from RV_DEKLARACJA where ID = ?"),
                               qx::db::Params(QVariantList{id}));
    const QString upo = r.eof() ? QString() : r.value(0).toString();
    if (upo.trimmed().isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie uzyskano Urzędowego Poświadczenie Odbioru"), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        throw Exception(QStringLiteral("Nie można utworzyć folderu tymczasowego"));
    const QString plik = folder.filePath(QStringLiteral("%1.upo").arg(id, 8, 10, QLatin1Char('0')));
    ZapiszTekstDoPliku(plik, upo.toUtf8());
    TFXMLViewer podglad(wlasciciel);
    podglad.Navigate(plik);
    podglad.exec();
}

void TFEDeklaracjaB::PlikUrzdowegoPowiadczeniaOdbioru1Click()
{
    SprawdzUprawnienie(QStringLiteral("RV.Admin.Edekl.PokazUPOwXML"), true, 0);
    if (!CzyModulWlaczony())
        return;
    DBGrid->SynchronizeDataSet();
    if (const auto id = DBGrid->CurrentId())
        PokazUPODeklaracji(this, int(*id));
}

void TFEDeklaracjaB::BDrukujClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Admin.Edekl.Druk"), true, 0);
    TFWybierzWydruk wybor(this);
    wybor.setWindowTitle(QStringLiteral("Wybierz wydruk"));
    wybor.UstawNazwy(QString(), QString());
    wybor.DodajWydruk(QStringLiteral("Zestawienie e-deklaracji"), 0);
    wybor.DodajWydruk(QStringLiteral("Urzędowe Poświadczenie Odbioru dla tej deklaracji"), 1);
    DBGrid->SynchronizeDataSet();
    if (wybor.exec() != QDialog::Accepted)
        return;
    QVariantList parametry(37);
    if (wybor.Tag.toInt() == 0) {
        SprawdzUprawnienie(QStringLiteral("RV.Admin.Edekl.Druk.ZestawienieED"), true, 0);
        parametry[0] = BrowseDataSet.GetSQL(true);
        parametry[1] = PobierzOpisFiltru();
        parametry[2] = BrowseDataSet.SqlOrder;
        parametry[3] = BrowseDataSet.Parameters;
        PrintReport(QStringLiteral("EDeklaracje"), 1, parametry, true);
        return;
    }
    SprawdzUprawnienie(QStringLiteral("RV.Admin.Edekl.Druk.UPO"), true, 0);
    bool liczba = false;
    const int status = DBGrid->FieldValue(QStringLiteral("Status_kod")).toString().toInt(&liczba);
    if (!liczba || status != 200) {
        PokazKomunikat(QStringLiteral("Brak Urzędowego Potwierdzenia Odbioru dla tej deklaracji"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    UslugiDeklaracji.UruchomFormularzDeklaracji.wywolaj(
        DBGrid->FieldValue(QStringLiteral("typ")).toInt(), DBGrid->FieldValue(QStringLiteral("id")).toInt(),
        DBGrid->FieldValue(QStringLiteral("id_wzorca")).toInt(), 0, true, true, QString(), 0, QString());
}

void TFEDeklaracjaB::mUsunClick()
{
    WykonajZKomunikatem([this] {
        if (!DataM)
            return;
        if (CzySaWyslaneWsrodZaznaczonych(polaczenie(), biezaceLubZaznaczone())) {
            SprawdzUprawnienie(QStringLiteral("RV.Admin.Edekl.OpDeklWysl"), true, 0);
            if (OpcjeProgramu.OstrzegajOEDeklaracjach != 0
                && PokazKomunikat(
                       QStringLiteral("Ta e-deklaracja została wysłana. Czy na pewno chcesz ją usunąć?\n\nUsunięcie "
                                      "takiej deklaracji spowoduje również usunięcie Urzędowego Potwierdzenia "
                                      "Odbioru. \nW konfiguracji interfejsu można wyłączyć wyświetlanie tego "
                                      "ostrzeżenia."),
                       QStringLiteral("Ostrzeżenie"), MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2)
                       != IDYES)
                return;
        }
        BDelClick();
    });
    DBGrid->setFocus();
}

void TFEDeklaracjaB::seRokFiltracjiChange(int rok)
{
    OpcjeProgramu.RokFiltraEDeklaracji = rok;
    BRokFiltrujClick();
}

void TFEDeklaracjaB::BRokFiltrujClick()
{
    seRokFiltracji->setEnabled(BRokFiltruj->isChecked());
    lRok->setEnabled(BRokFiltruj->isChecked());
    TFBrowserTree::BRokFiltrujClick();
}

void TFEDeklaracjaB::DBGridHaveRows()
{
    BWyslijMozliwe->setEnabled(true);
    BPodpiszDeklaracje->setEnabled(true);
}

void TFEDeklaracjaB::DBGridDontHaveRows()
{
    BWyslijMozliwe->setEnabled(false);
    BPodpiszDeklaracje->setEnabled(false);
}

void OtworzListeEDeklaracji()
{
    if (!qx::edeklaracje::CzyJestNetFramework20()) {
        TFPobierzFramework prompt;
        prompt.exec();
        return;
    }
    if (!FindOpenBrowser(TypListyEDeklaracji, 0, -1))
        OpenBrowser(TypListyEDeklaracji, 0, nullptr, 0);
}

namespace {

// The summary: the list's rows as its query (parameter 0) gives them, its
// named values bound from parameter 3.
void zestawienie(QTextDocument& dokument, int, const QVariantList& p)
{
    QString wiersze;
    int lp = 0;
    auto r = polaczenie().exec(p.value(0).toString(), qx::db::Params(p.value(3).toMap()));
    for (; !r.eof(); r.next())
        wiersze += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                       .arg(++lp)
                       .arg(r.value(QStringLiteral("Podatnik")).toString().toHtmlEscaped(),
                            FormatujDate(r.value(QStringLiteral("Miesiac_rok")).toDate()),
                            r.value(QStringLiteral("Wzorzec")).toString().toHtmlEscaped(),
                            r.value(QStringLiteral("Status")).toString().toHtmlEscaped(),
                            r.value(QStringLiteral("Serwer_ED")).toString().toHtmlEscaped());
    QString h = QStringLiteral("<html><body><h2>Zestawienie e-deklaracji</h2><p>")
                + p.value(1).toString().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>");
    h += wiersze.isEmpty() ? QStringLiteral("<p>Brak e-deklaracji.</p>")
                           : QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                                            "<tr><th>Lp.</th><th>Podatnik</th><th>Okres</th><th>Wzorzec</th>"
                                            "<th>Status</th><th>S</th></tr>")
                                 + wiersze + QStringLiteral("</table>");
    dokument.setHtml(h + QStringLiteral("</body></html>"));
}

} // namespace

void registerEDeclarationsList(ObjectTypeRegistry& registry)
{
    ReportDefinition raport;
    raport.name = QStringLiteral("EDeklaracje");
    raport.caption = QStringLiteral("Zestawienie e-deklaracji");
    raport.document = zestawienie;
    Reports().add(std::move(raport));
    registry.registerListWindow(TypListyEDeklaracji,
                                [](QObject* owner) { return new TFEDeklaracjaB(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::declarations_ui
