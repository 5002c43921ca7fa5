// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/details_list.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "declarations/declaration_details.h"
#include "declarations/declarations_list_filters.h"
#include "declarations/templates.h"
#include "declarations_ui/declaration_open.h"
#include "framework/export_browser.h"
#include "framework/filters/book_conditions.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/column_chooser.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include <QAction>
#include <QHeaderView>
#include <QToolButton>

namespace qx::declarations_ui {

using namespace qx::declarations;

TFDetaleDeklaracjiB::TFDetaleDeklaracjiB(QWidget* owner, int rodzajTypu) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FDetaleDeklaracjiB"));
    setWindowTitle(QStringLiteral("Przegląd szczegółów deklaracji i formularzy"));
    LBig->setText(QStringLiteral("Deklaracje-szczegóły"));
    Rodzaj = PobierzParametr(QStringLiteral("TypDeklaracji")).toInt();
    if (!RodzajSzczegolow(Rodzaj))
        Rodzaj = rodzajTypu;
    const bool firma = KontekstJestFirma();
    // Without a current owner (program level) there is nobody to transform.
    if (const int wlasciciel = firma ? AktualnaFirma.Id : AktualnyUdzialowiec.Id; DataM && wlasciciel > 0)
        WykonajZKomunikatem([&] {
            TWaitCursor klepsydra;
            TransformujDeklaracjeWlasciciela(DataM->EditConnection.Physical(), firma, wlasciciel);
        });
    KolumnaRoku = QStringLiteral("Miesiac_Rok");
    DBGrid->Tag = Rodzaj;
    BRokFiltruj->setVisible(true);
    BRokFiltruj->setToolTip(QStringLiteral("Pokaż tylko użytkowane w aktualnm roku   <F9>"));
    for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BDel, BSelect, QXShortcutIns, QXShortcutDel,
                                                      QXShortcutSel})
        w->hide();
    mDodaj->setEnabled(false);
    mUsun->setEnabled(false);
    BDrukuj->show();
    BDrukuj->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    BEDokumenty->show();
    FilterAddPro->setEnabled(false);
    FilterDelPro->setEnabled(false);

    disconnect(BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    disconnect(EksportujWidok1, nullptr, nullptr, nullptr);
    disconnect(mDrukuj, nullptr, nullptr, nullptr);
    disconnect(mKolumny, nullptr, nullptr, nullptr);
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUpdateClick(); }); });
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
    connect(EksportujWidok1, &QAction::triggered, this,
            [this] { WykonajZKomunikatem([this] { EksportujWidok1Click(); }); });
    connect(mDrukuj, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { mDrukujClick(); }); });
    connect(mKolumny, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { mKolumnyClick(); }); });

    const TRodzajSzczegolow* r = RodzajSzczegolow(Rodzaj);
    if (!r)
        return;
    QStringList typy;
    for (int t : r->Typy)
        typy << QString::number(t);
    BrowseDataSet.SqlSource =
        QStringLiteral("select ") + r->Wybor.join(QStringLiteral(", ")) + QStringLiteral(", nazwa from RV_D_PRZEGLADARKA");
    BrowseDataSet.SqlMainFilter = QStringLiteral("IDWlasciciela = :wlasciciel and Typ in (") + typy.join(u',')
                                  + QStringLiteral(") ");
    BrowseDataSet.Parameters.insert(QStringLiteral("wlasciciel"),
                                    r->Udzialowca ? AktualnyUdzialowiec.Id : AktualnaFirma.Id);
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    UstawTypObiektu(r->TypObiektu);
    if (BrowseModel* m = DBGrid->Model()) {
        m->SetCaption(QStringLiteral("Wlasciwa"), QStringLiteral("Właściwa"));
        m->SetKind(QStringLiteral("Wlasciwa"), BrowseModel::Kind::Integer);
        m->SetCaption(QStringLiteral("NazwaWzorca"), QStringLiteral("Wzorzec"));
        m->SetCaption(QStringLiteral("Miesiac_Rok"), QStringLiteral("Okres od"));
        if (r->ZOkresemDo)
            m->SetCaption(QStringLiteral("DataDo"), QStringLiteral("Okres do"));
        for (const TKolumnaSzczegolow& k : r->Kolumny) {
            m->SetCaption(k.Kolumna, k.Podpis);
            m->SetKind(k.Kolumna, BrowseModel::Kind::Money);
            if (!k.Podpowiedz.isEmpty())
                m->SetHint(k.Kolumna, k.Podpowiedz);
        }
    }
    Filtry.DodajKomponent<TFCStanWzgledemUS>();
    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("miesiac_rok"), QStringLiteral("Okresy"), 105);
    Filtry.DodajKomponent<TFCDEDataDeklaracji>();
    // Only the income-tax kind lists more than one declaration type.
    if (Rodzaj == 1)
        Filtry.DodajKomponent<TFCDETypDeklaracji>();
}

QString TFDetaleDeklaracjiB::sekcja() const
{
    return QStringLiteral("BROW_POS RV_DD ") + QString::number(Rodzaj);
}

QString TFDetaleDeklaracjiB::prefiksPrawa() const
{
    if (KontekstJestFirma())
        return QStringLiteral("RV.Fm.");
    if (KontekstJestUdzialowiec())
        return QStringLiteral("RV.Ud.");
    return QString();
}

QString TFDetaleDeklaracjiB::prefiksPrawaRodzaju() const
{
    if (Rodzaj == 1 || Rodzaj == 22)
        return QStringLiteral("RV.Ud.");
    if (Rodzaj == 3 || Rodzaj == 4)
        return QStringLiteral("RV.Fm.");
    return QString();
}

void TFDetaleDeklaracjiB::showEvent(QShowEvent* e)
{
    TFBrowserTree::showEvent(e);
    // The kind's columns in the order of its set; the keys, Strata and the
    // order's nazwa are read and not shown.
    if (BrowseModel* m = DBGrid->Model(); m && RodzajSzczegolow(Rodzaj)) {
        const TRodzajSzczegolow* r = RodzajSzczegolow(Rodzaj);
        QStringList widoczne{QStringLiteral("Wlasciwa"), QStringLiteral("NazwaWzorca"), QStringLiteral("Miesiac_Rok")};
        if (r->ZOkresemDo)
            widoczne << QStringLiteral("DataDo");
        for (const TKolumnaSzczegolow& k : r->Kolumny)
            widoczne << k.Kolumna;
        for (int i = 0; i < m->columnCount(); ++i)
            DBGrid->setColumnHidden(i, true);
        QHeaderView* naglowek = DBGrid->horizontalHeader();
        for (int p = 0; p < widoczne.size(); ++p)
            if (const int i = m->ColumnIndex(widoczne[p]); i >= 0) {
                DBGrid->setColumnHidden(i, false);
                naglowek->moveSection(naglowek->visualIndex(i), p + 1);
            }
        const std::pair<const char*, int> szerokosci[] = {{"Wlasciwa", 10}, {"NazwaWzorca", 150}, {"Miesiac_Rok", 150},
                                                          {"DataDo", 150}};
        for (const auto& [k, w] : szerokosci)
            if (const int i = m->ColumnIndex(QLatin1String(k)); i >= 0)
                DBGrid->setColumnWidth(i, qMax(w, naglowek->sectionSizeHint(i)));
    }
    if (stanWczytany_)
        return;
    stanWczytany_ = true;
    QString v;
    BRokFiltruj->setChecked(ReadIni(sekcja(), QStringLiteral("BRokFiltrujDD"), v, QStringLiteral("0")) == u"1");
    BWlasciwosciObiektu->setChecked(ReadIni(sekcja(), QStringLiteral("BWlasciwosciObiektu"), v, QStringLiteral("0"))
                                    == u"1");
    if (BRokFiltruj->isChecked())
        Odswiez();
}

void TFDetaleDeklaracjiB::closeEvent(QCloseEvent* e)
{
    TFBrowserTree::closeEvent(e);
    WriteIni(sekcja(), QStringLiteral("BRokFiltrujDD"), BRokFiltruj->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    WriteIni(sekcja(), QStringLiteral("BWlasciwosciObiektu"),
             BWlasciwosciObiektu->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFDetaleDeklaracjiB::BUpdateClick()
{
    if (!BUpdate->isEnabled())
        return;
    TWaitCursor klepsydra;
    if (const QString p = prefiksPrawa(); !p.isEmpty())
        SprawdzUprawnienie(p + QStringLiteral("Op.PrzeglDekl.Edy"), true, 0);
    DBGrid->SynchronizeDataSet();
    const int id = OtworzDeklaracje(DBGrid->FieldValue(QStringLiteral("Typ")).toInt(),
                                    DBGrid->FieldValue(QStringLiteral("ID")).toInt(),
                                    DBGrid->FieldValue(QStringLiteral("IDWzorca")).toInt(), 0, false);
    if (id > 0)
        DBGrid->RefreshOnID(id);
}

void TFDetaleDeklaracjiB::BDrukujClick()
{
    TWaitCursor klepsydra;
    if (const QString p = prefiksPrawa(); !p.isEmpty())
        SprawdzUprawnienie(p + QStringLiteral("Op.PrzeglDekl.Druk"), true, 0);
    DBGrid->SynchronizeDataSet();
    if (!DBGrid->CurrentId())
        return;   // an empty list has nothing to print
    const int wzorzec = DBGrid->FieldValue(QStringLiteral("IDWzorca")).toInt();
    const int id = DBGrid->FieldValue(QStringLiteral("ID")).toInt();
    const int typ = DBGrid->FieldValue(QStringLiteral("Typ")).toInt();
    if (wzorzec >= 49) {
        UslugiDeklaracji.UruchomFormularzDeklaracji.wywolaj(typ, id, wzorzec, 0, true, false, QString(), 0, QString());
        return;
    }
    QVariantList parametry(37);
    parametry[0] = id;
    const QString raport = NazwaBibliotekiDeklaracji(wzorzec);
    if (!KontekstJestFirma()) {
        const QDate okres = DBGrid->FieldValue(QStringLiteral("Miesiac_Rok")).toDate();
        if (FormatujDate(okres, u"yyyyMM") < QStringLiteral("200101")) {
            PokazKomunikat(QStringLiteral("Dla tego wzorca deklaracji Pit-5 nie zdefiniowano wydruku !"),
                           QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
            return;
        }
    }
    PrintReport(raport, 1, parametry, false);
}

void TFDetaleDeklaracjiB::EksportujWidok1Click()
{
    if (const QString p = prefiksPrawaRodzaju(); !p.isEmpty())
        SprawdzUprawnienie(p + QStringLiteral("Op.PrzeglDekl.DrWid"), true, 0);
    ExportBrowser(DBGrid, LBig->text());
}

void TFDetaleDeklaracjiB::mDrukujClick()
{
    if (const QString p = prefiksPrawaRodzaju(); !p.isEmpty())
        SprawdzUprawnienie(p + QStringLiteral("Op.PrzeglDekl.DrWid"), true, 0);
    PrintBrowser(DBGrid, LBig->text());
}

void TFDetaleDeklaracjiB::mKolumnyClick()
{
    if (const QString p = prefiksPrawaRodzaju(); !p.isEmpty())
        SprawdzUprawnienie(p + QStringLiteral("Op.PrzeglDekl.Konf"), true, 0);
    ConfigureColumns(*DBGrid);
}

void registerDetailsLists(ObjectTypeRegistry& registry)
{
    for (const std::pair<int, int> p : {std::pair{89, 1}, std::pair{90, 4}, std::pair{91, 22}, std::pair{92, 3}})
        registry.registerListWindow(p.first, [rodzaj = p.second](QObject* owner) {
            return new TFDetaleDeklaracjiB(qobject_cast<QWidget*>(owner), rodzaj);
        });
}

} // namespace qx::declarations_ui
