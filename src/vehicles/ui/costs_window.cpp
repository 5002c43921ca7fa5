// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/costs_window.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/messages/hooks.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "core/settings/user_files.h"
#include "framework/browser/document_history.h"
#include "framework/filters/book_conditions.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/cell_icon.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include "vat_ui/list/operations_ui.h"
#include "vat_ui/rate_summary_frame.h"
#include "vehicles/vehicles.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>

namespace qx::vehicles_ui {

namespace {

// The history's picture of an entry waiting in the buffer.
constexpr int ObrazekBufora = 30;

} // namespace

TFZapisKosztySamochodowB::TFZapisKosztySamochodowB(QWidget* owner)
    : TFListaSamochoduZDrzewem(owner, 103, QStringLiteral("Koszty samochodu"), QStringLiteral("RV_ZAPIS"),
                               QStringLiteral("DATA_ZAPISU"))
{
    setObjectName(QStringLiteral("FZapisKosztySamochodowB"));
    BrowseDataSet.SqlSource = QStringLiteral(
        "select rv_zapis.id, nr_dokumentu, data_zapisu, opis_zdarzenia, kontrahent_nazwa, kwota_zapisu, "
        "nr_zapisu_ksiegi, wartosc, pozostalo, data_platnosci, nie_rozliczaj, ID_Firmy from rv_zapis");
    BrowseDataSet.SqlMainID = QStringLiteral("rv_zapis.id");
    BrowseDataSet.SqlOrder = QStringLiteral("data_zapisu");
    auto* m = DBGrid->Model();
    const struct {
        const char* kolumna;
        const char* podpis;
    } kolumny[] = {{"nr_dokumentu", "Dokument"},   {"data_zapisu", "Data zapisu"}, {"opis_zdarzenia", "Opis zdarzenia"},
                   {"kontrahent_nazwa", "Kontrahent"}, {"kwota_zapisu", "Kwota"}, {"wartosc", "Wartość"},
                   {"pozostalo", "Pozostało"},  {"data_platnosci", "Data płatności"}, {"nie_rozliczaj", "N"},
                   {"ID_Firmy", "Bufor"}};
    for (const auto& k : kolumny)
        m->SetCaption(QLatin1String(k.kolumna), QString::fromUtf8(k.podpis));
    for (const char* k : {"kwota_zapisu", "wartosc", "pozostalo"})
        m->SetKind(QLatin1String(k), BrowseModel::Kind::Money);
    for (const char* k : {"data_zapisu", "data_platnosci"})
        m->SetKind(QLatin1String(k), BrowseModel::Kind::Date);
    m->SetHint(QStringLiteral("nie_rozliczaj"), QStringLiteral("Nie podlega rozliczeniu"));
    // An entry waiting in the buffer shows the buffer's picture.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter* painter, const QRect& rect, QString& tekst) {
        BrowseModel* model = DBGrid->Model();
        if (!model)
            return;
        if (i.column() == model->ColumnIndex(QStringLiteral("ID_Firmy")))
            DrawCellIcon(i.column(), true, QStringLiteral("-") + QString::number(AktualnaFirma.Id),
                         ObrazekHistorii(ObrazekBufora), i.column(), painter, rect, tekst);
        else if (i.column() == model->ColumnIndex(QStringLiteral("nie_rozliczaj")))
            tekst = tekst.toInt() != 0 ? QStringLiteral("✓") : QString();
    };

    FrStawki = new vat_ui::TFrPodsumowaniaWStawkach(this);
    FrStawki->setObjectName(QStringLiteral("FrStawki"));
    FrStawki->hide();
    PSum = new QWidget(this);
    PSum->setObjectName(QStringLiteral("PSum"));
    PSum->setToolTip(QStringLiteral("Suma wartości zapisów w bieżącym widoku"));
    auto* suma = new QHBoxLayout(PSum);
    suma->addWidget(new QLabel(QStringLiteral("SUMA:"), PSum));
    LSumN = new QLabel(PSum);
    LSumB = new QLabel(PSum);
    LSumV = new QLabel(PSum);
    for (const auto& [etykieta, podpis] : {std::pair{LSumN, "Netto"}, {LSumB, "Brutto"}, {LSumV, "VAT"}}) {
        suma->addWidget(new QLabel(QString::fromLatin1(podpis), PSum));
        suma->addWidget(etykieta);
    }
    suma->addStretch();
    PSum->hide();
    if (auto* uklad = qobject_cast<QBoxLayout*>(layout())) {
        uklad->insertWidget(uklad->count() - 1, FrStawki);
        uklad->insertWidget(uklad->count() - 1, PSum);
    }

    auto* pasek = BInsert->parentWidget();
    auto* przyciski = qobject_cast<QBoxLayout*>(pasek->layout());
    BPeep = Przelacznik(pasek, QStringLiteral("BPeep"), QStringLiteral("P"),
                        QStringLiteral("Podgląd szczegółów dokumentu"));
    BShowSum = Przelacznik(pasek, QStringLiteral("BShowSum"), QStringLiteral("Σ"),
                           QStringLiteral("Sumowanie w bieżącym filtrze"));
    TQXShortcutLabel* l = nullptr;
    BRozlicz = DodajPrzyciskZeSkrotem(pasek, przyciski, QStringLiteral("Rozlicz"), QStringLiteral("Ctrl+R"), 0, l);
    BRozlicz->setObjectName(QStringLiteral("BRozlicz"));
    if (przyciski) {
        przyciski->insertWidget(0, BShowSum);
        przyciski->insertWidget(0, BPeep);
        przyciski->removeWidget(BClose);
        przyciski->addWidget(BClose);
    }
    connect(BRozlicz, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BRozliczClick(); }); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, BRozlicz,
            &QAbstractButton::click);
    connect(BPeep, &QToolButton::toggled, this, [this] { WykonajZKomunikatem([this] { BPeepClick(); }); });
    connect(BShowSum, &QToolButton::toggled, this, [this](bool on) {
        PSum->setVisible(on);
        if (on)
            WykonajZKomunikatem([this] { PokazSumy(); });
    });
    mPokazDR = BrowserMenu->addAction(QStringLiteral("Pokaż dokumenty rozliczające"), this,
                                      [this] { WykonajZKomunikatem([this] { mPokazDRClick(); }); });
    mPokazDR->setObjectName(QStringLiteral("mPokazDR"));
    vat_ui::SumujZaznaczoneKlawiszem(DBGrid, FrStawki);
    connect(DBGrid, &TQXDBGrid::ChangeCheckState, this, [this] { poZmianieWiersza(); });
    connect(DBGrid, &QAbstractItemView::clicked, this, [this] { poZmianieWiersza(); });

    Filtry.DodajKomponent<TFCRozliczenie>();
    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("data_zapisu"), QStringLiteral("Okresy"), 105);
    // In the buffer: the firm negated.
    Filtry.DodajKomponent<TFCBool>(QStringLiteral("(CASE WHEN rv_zapis.ID_FIRMY < 0 THEN 1 ELSE 0 END)"),
                                   QStringLiteral("W buforze"), 704, 1);
}

QString TFZapisKosztySamochodowB::SekcjaPodgladu() const
{
    return QStringLiteral("BROW_POS ") + objectName() + u' ' + QString::number(Tryb);
}

void TFZapisKosztySamochodowB::showEvent(QShowEvent* e)
{
    TFListaSamochoduZDrzewem::showEvent(e);
    if (UserIni.ReadString(SekcjaPodgladu(), QStringLiteral("PeepButton"), QStringLiteral("0")) == QLatin1String("1"))
        BPeep->setChecked(true);
}

void TFZapisKosztySamochodowB::closeEvent(QCloseEvent* e)
{
    TFListaSamochoduZDrzewem::closeEvent(e);
    UserIni.WriteString(SekcjaPodgladu(), QStringLiteral("PeepButton"),
                        BPeep->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFZapisKosztySamochodowB::Odswiez()
{
    TFListaSamochoduZDrzewem::Odswiez();
    // No sum is asked for while the panel is down.
    if (BShowSum->isChecked())
        WykonajZKomunikatem([this] { PokazSumy(); });
}

void TFZapisKosztySamochodowB::UstawFiltrSQL(bool reset)
{
    BrowseDataSet.SqlMainFilter = QStringLiteral("abs(rv_zapis.ID_FIRMY) = :firmaKosztow and ID_SAMOCHODU = "
                                                 ":samochodKosztow and COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) = 0");
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaKosztow"), AktualnaFirma.Id);
    BrowseDataSet.Parameters.insert(QStringLiteral("samochodKosztow"), idSamochodu_);
    TFListaSamochoduZDrzewem::UstawFiltrSQL(reset);
}

void TFZapisKosztySamochodowB::UstawTytulWyboru()
{
    TFListaSamochoduZDrzewem::UstawTytulWyboru();
    setWindowTitle(QStringLiteral("Wybierz koszt"));
}

void TFZapisKosztySamochodowB::BRozliczClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Jazd.Koszt.RozlKoszt"));
    const auto& rozlicz = vat_ui::UslugiRozliczenRejestru().RozliczZaznaczoneDokumenty;
    if (!rozlicz) {
        PokazNiedostepnaFunkcje();
        return;
    }
    if (!DataM || !rozlicz(&DataM->EditCommand, DBGrid))
        return;
    if (DBGrid->MarkedCount() > 0
        && PokazKomunikat(QStringLiteral("Rozliczono zaznaczone dokumenty, czy zlikwidować zaznaczenie ?"),
                          QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO)
               == IDYES)
        DBGrid->SetMarkedIds({});
    Odswiez();
    if (FrStawki->isVisible())
        FrStawki->Odswiez();
}

void TFZapisKosztySamochodowB::mPokazDRClick()
{
    const auto& pokaz = vat_ui::UslugiRozliczenRejestru().PokazDokumentyRozliczajace;
    if (!pokaz) {
        PokazNiedostepnaFunkcje();
        return;
    }
    pokaz(DBGrid);
}

void TFZapisKosztySamochodowB::Drukuj()
{
    SprawdzUprawnienie(QStringLiteral("RV.Rap.Sam.KosztySam"));
    PrintReport(QLatin1String(qx::vehicles::RaportKosztySamochodu), 1,
                qx::vehicles::ParametryRaportuKosztow(DataM->EditConnection.Physical(), idSamochodu_), true);
}

void TFZapisKosztySamochodowB::BPeepClick()
{
    FrStawki->setVisible(BPeep->isChecked());
    if (BPeep->isChecked())
        poZmianieWiersza();
}

void TFZapisKosztySamochodowB::poZmianieWiersza()
{
    if (!BPeep->isChecked())
        return;
    const auto id = DBGrid->CurrentId();
    FrStawki->UstawZapis(DBGrid->MarkedInList(), id ? QString::number(*id) : QString(), false);
}

void TFZapisKosztySamochodowB::PokazSumy()
{
    if (!DataM)
        return;
    QStringList warunki;
    for (const QString& w : {BrowseDataSet.SqlMainFilter, BrowseDataSet.SqlFilter})
        if (!w.trimmed().isEmpty())
            warunki << QStringLiteral("(") + w + QStringLiteral(")");
    const auto s = qx::vehicles::SumujKoszty(DataM->BrowseConnection.Physical(),
                                             BrowseDataSet.SqlMainJoin + u' ' + BrowseDataSet.SqlJoin,
                                             warunki.join(QStringLiteral(" and ")), BrowseDataSet.Parameters);
    LSumN->setText(FormatujKwote(s.Kwota));
    LSumB->setText(FormatujKwote(s.Wartosc));
    LSumV->setText(FormatujKwote(s.Vat));
}

void registerCostTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(103, [](QObject* o) { return new TFZapisKosztySamochodowB(qobject_cast<QWidget*>(o)); });
}

} // namespace qx::vehicles_ui
