// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/correction_notes/correction_notes_windows.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/form_services.h"
#include "framework/forms/modal_result.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include <QBoxLayout>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

namespace qx::book_browse_ui {

std::function<bool(const QString&, int, const QVariantList&)> DrukujRaportNoty =
    [](const QString& raport, int wariant, const QVariantList& parametry) {
        return PrintReport(raport, wariant, parametry, true);
    };

int IdZapisuNowejNoty = 0;

// The record operations' view of the grid.
class TFListaNotKorygujacych::Lista_ : public ListaRekordow {
public:
    explicit Lista_(TFListaNotKorygujacych& okno) : okno_(okno) {}
    int Tag() const override { return 1; }
    std::optional<qint64> BiezacyId() override
    {
        const int id = okno_.BiezacaNota();
        return id ? std::optional<qint64>(id) : std::nullopt;
    }
    QList<qint64> Zaznaczone() const override { return {}; }
    void OdznaczWszystko() override {}
    void OdswiezNaId(qint64) override { okno_.Wczytaj(); }
    void Odswiez() override { okno_.Wczytaj(); }
    void WierszNizej() override {}
    void WierszWyzej() override {}

private:
    TFListaNotKorygujacych& okno_;
};

TFListaNotKorygujacych::TFListaNotKorygujacych(QWidget* owner)
    : TFFormatka(owner), lista_(std::make_unique<Lista_>(*this))
{
    setObjectName(QStringLiteral("FListaNotKorygujacych"));
    setWindowTitle(QStringLiteral("Lista not korygujących"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    Rozciagliwa = true;
    IdDokumentu = PobierzParametr(QStringLiteral("IDDokumentu")).toInt();
    Kontrahent = PobierzParametr(QStringLiteral("Kontrahent")).toString();
    AdresKontrahenta = PobierzParametr(QStringLiteral("AdresKontrahenta")).toString();
    NIPKontrahenta = PobierzParametr(QStringLiteral("NIPKontrahenta")).toString();
    NumerFaktury = PobierzParametr(QStringLiteral("NumerFaktury")).toString();
    DataFaktury = PobierzParametr(QStringLiteral("DataFaktury")).toDate();

    // The save button and the header's buttons are not offered.
    Belka->hide();
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));

    auto* uklad = new QVBoxLayout(Klient);
    auto* naglowek = new QFormLayout;
    const auto etykieta = [&](const char* nazwa, const QString& opis, const QString& tekst) {
        auto* l = new QLabel(tekst, Klient);
        l->setObjectName(QString::fromLatin1(nazwa));
        naglowek->addRow(opis, l);
    };
    etykieta("LNumerFaktury", QStringLiteral("Faktura:"), NumerFaktury);
    etykieta("LDataFaktury", QStringLiteral("Data:"), FormatujDate(DataFaktury));
    etykieta("LKontrahent", QStringLiteral("Kontrahent:"), Kontrahent);
    etykieta("LNIPKontrahenta", QStringLiteral("NIP:"), NIPKontrahenta);
    etykieta("LAdresKontrahenta", QStringLiteral("Adres:"), AdresKontrahenta);
    uklad->addLayout(naglowek);

    Lista = new QTableWidget(0, 2, Klient);
    Lista->setObjectName(QStringLiteral("dbListaNot"));
    Lista->setHorizontalHeaderLabels({QStringLiteral("Numer"), QStringLiteral("Data")});
    Lista->horizontalHeader()->setStretchLastSection(true);
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    Lista->verticalHeader()->hide();
    Lista->installEventFilter(this);
    uklad->addWidget(Lista);

    auto* dol = qobject_cast<QBoxLayout*>(Panel1->layout());
    int miejsce = dol ? std::max(0, dol->indexOf(QXLZapisz)) : 0;
    const auto przycisk = [&](const char* nazwa, const QString& tekst, const QString& skrot, int klawisz) {
        auto* b = new TQXButton(tekst, Panel1);
        b->setObjectName(QString::fromLatin1(nazwa));
        auto* l = new TQXShortcutLabel(skrot, klawisz, b, Panel1);
        if (dol) {
            dol->insertWidget(miejsce++, l);
            dol->insertWidget(miejsce++, b);
        }
        return b;
    };
    BDodaj = przycisk("BDodaj", QStringLiteral("Dodaj"), QStringLiteral("Ins"), Qt::Key_Insert);
    BPopraw = przycisk("BPopraw", QStringLiteral("Popraw"), QStringLiteral("F2"), Qt::Key_F2);
    BUsun = przycisk("BUsun", QStringLiteral("Usuń"), QStringLiteral("Del"), Qt::Key_Delete);
    BDrukujNote = przycisk("BDrukuj", QStringLiteral("Drukuj"), QStringLiteral("Ctrl+D"), 0);
    BDrukujNote->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    const auto wykonaj = [this](void (TFListaNotKorygujacych::*praca)()) {
        WykonajZKomunikatem([this, praca] { (this->*praca)(); });
    };
    connect(BDodaj, &QPushButton::clicked, this, [wykonaj] { wykonaj(&TFListaNotKorygujacych::BDodajClick); });
    connect(BPopraw, &QPushButton::clicked, this, [wykonaj] { wykonaj(&TFListaNotKorygujacych::BPoprawClick); });
    connect(BUsun, &QPushButton::clicked, this, [wykonaj] { wykonaj(&TFListaNotKorygujacych::BUsunClick); });
    connect(BDrukujNote, &QPushButton::clicked, this, [wykonaj] { wykonaj(&TFListaNotKorygujacych::BDrukujClick); });
    connect(Lista, &QTableWidget::cellDoubleClicked, this, [this] {
        if (BPopraw->isEnabled())
            BPopraw->click();
    });
    resize(520, 360);
    Wczytaj();
}

TFListaNotKorygujacych::~TFListaNotKorygujacych() = default;

bool TFListaNotKorygujacych::eventFilter(QObject* o, QEvent* e)
{
    if (o == Lista && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (BPopraw->isEnabled())
                BPopraw->click();
            return true;
        }
    }
    return TFFormatka::eventFilter(o, e);
}

int TFListaNotKorygujacych::BiezacaNota() const
{
    const int w = Lista->currentRow();
    if (w < 0 || w >= Lista->rowCount())
        return 0;
    return Lista->item(w, 0)->data(Qt::UserRole).toInt();
}

void TFListaNotKorygujacych::Wczytaj()
{
    const int byla = BiezacaNota();
    Lista->setRowCount(0);
    if (DataM) {
        // The rows just written inside the entry's transaction are seen on
        // its own connection only.
        qx::db::Connection& edycja = DataM->EditConnection.Physical();
        qx::db::Connection& c = edycja.inTransaction() ? edycja : DataM->BrowseConnection.Physical();
        qx::db::Result r = c.exec(book_browse::ZrodloNotZapisu()
                                      + QStringLiteral(" where ID_ZAPISU = ? order by DATA_WYSTAWIENIA, ID"),
                                  qx::db::Params(QVariantList{IdDokumentu}));
        for (; !r.eof(); r.next()) {
            const int w = Lista->rowCount();
            Lista->insertRow(w);
            auto* numer = new QTableWidgetItem(r.value(2).toString());
            numer->setData(Qt::UserRole, r.value(0).toInt());
            Lista->setItem(w, 0, numer);
            Lista->setItem(w, 1, new QTableWidgetItem(FormatujDate(r.value(3).toDate())));
            if (r.value(0).toInt() == byla)
                Lista->setCurrentCell(w, 0);
        }
    }
    if (Lista->rowCount() > 0 && Lista->currentRow() < 0)
        Lista->setCurrentCell(0, 0);
    const bool wiersze = Lista->rowCount() > 0;
    BPopraw->setEnabled(wiersze);
    BUsun->setEnabled(wiersze);
    BDrukujNote->setEnabled(wiersze);
}

void TFListaNotKorygujacych::BDodajClick()
{
    IdZapisuNowejNoty = IdDokumentu;
    AddRecord(*DataM, book_browse::TypNotyKorygujacej, lista_.get(), &DataM->EditCommand, false, false);
    Wczytaj();
}

void TFListaNotKorygujacych::BPoprawClick()
{
    const int id = BiezacaNota();
    if (!id)
        return;
    EditRecord(*DataM, book_browse::TypNotyKorygujacej, nullptr, &DataM->EditCommand, false, QString::number(id),
               false);
    Wczytaj();
}

void TFListaNotKorygujacych::BUsunClick()
{
    if (!BiezacaNota())
        return;
    DeleteRecord(*DataM, book_browse::TypNotyKorygujacej, lista_.get(), &DataM->EditCommand);
    Wczytaj();
}

void TFListaNotKorygujacych::BDrukujClick()
{
    const int id = BiezacaNota();
    if (!id)
        return;
    const book_browse::DaneWydrukuNoty d{id,           AktualnaFirma.Id, Kontrahent,  AdresKontrahenta,
                                         NIPKontrahenta, NumerFaktury,   DataFaktury, KierunekBiezacegoZapisu};
    DrukujRaportNoty(QStringLiteral("NotaKorygujaca"), 1, book_browse::SlotyWydrukuNoty(d));
    done(mrOk);
}

void PokazListeNotKorygujacych(QWidget* wlasciciel)
{
    TFListaNotKorygujacych okno(wlasciciel);
    okno.exec();
}

} // namespace qx::book_browse_ui
