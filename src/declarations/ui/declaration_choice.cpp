// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/declaration_choice.h"
#include "core/data/query.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "declarations/declaration_read.h"
#include "declarations/templates.h"
#include "framework/forms/widgets.h"
#include "framework/grid/cell_icon.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::declarations_ui {

namespace {

// Gateway statuses of an e-declaration that was sent.
bool wyslana(int status)
{
    return status == 200 || (status >= 300 && status <= 303);
}

constexpr int ObrazekWlasciwej = 27;

} // namespace

TFWyborDeklaracji::TFWyborDeklaracji(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Wybór deklaracji"));
    auto* uklad = new QVBoxLayout(this);
    LName = new QLabel(QStringLiteral("Wybór deklaracji"), this);
    QFont f = LName->font();
    f.setBold(true);
    LName->setFont(f);
    uklad->addWidget(LName);
    ftWyborDeklaracji = new QTreeWidget(this);
    ftWyborDeklaracji->setRootIsDecorated(false);
    ftWyborDeklaracji->setSelectionBehavior(QAbstractItemView::SelectRows);
    ftWyborDeklaracji->setHeaderLabels({QStringLiteral("Wysłana do US"), QStringLiteral("Data utw./modyf."),
                                        QStringLiteral("Nazwa"), QStringLiteral("Uwagi")});
    ftWyborDeklaracji->installEventFilter(this);
    uklad->addWidget(ftWyborDeklaracji);
    auto* pasek = new QWidget(this);
    auto* przyciski = new QHBoxLayout(pasek);
    przyciski->addStretch();
    TQXShortcutLabel* etykieta = nullptr;
    QXButton1 = DodajPrzyciskZeSkrotem(pasek, przyciski, QStringLiteral("Utwórz &nową"), QStringLiteral("Ctrl+N"), 0,
                                       etykieta);
    QXButton2 = DodajPrzyciskZeSkrotem(pasek, przyciski, QStringLiteral("&Drukuj"), QStringLiteral("Ctrl+D"), 0,
                                       etykieta);
    BOK = DodajPrzyciskZeSkrotem(pasek, przyciski, QStringLiteral("&Wybierz"), QStringLiteral("Enter"), 0, etykieta);
    BAnuluj = DodajPrzyciskZeSkrotem(pasek, przyciski, QStringLiteral("Anuluj"), QStringLiteral("Esc"), 0, etykieta);
    uklad->addWidget(pasek);
    connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(BAnuluj, &QPushButton::clicked, this, [this] { done(2); });
    connect(QXButton1, &QPushButton::clicked, this, [this] { done(6); });
    connect(QXButton2, &QPushButton::clicked, this, [this] {
        WykonajZKomunikatem([this] { QXButton2Click(); });
        done(10);
    });
    connect(ftWyborDeklaracji, &QTreeWidget::itemDoubleClicked, this, [this] { done(1); });
    resize(640, 320);
}

void TFWyborDeklaracji::WczytajDeklaracje(Tex& q, int typ)
{
    if (AktualnyMiesiac.year() > 2006 && (typ == 1 || typ == 4 || typ == 9)) {
        setWindowTitle(QStringLiteral("Wybór formularza obliczeniowego zaliczki"));
        LName->setText(QStringLiteral("Wybór formularza obliczeniowego zaliczki"));
    }
    ftWyborDeklaracji->clear();
    const QList<QPixmap>& obrazki = BrowseImageList();
    for (; !q.Eof(); q.Next()) {
        auto* w = new QTreeWidgetItem(ftWyborDeklaracji);
        w->setData(0, Qt::UserRole, q.FieldByName(QStringLiteral("ID")).AsInteger());
        if (q.FieldByName(QStringLiteral("Wlasciwa")).AsInteger() != 0 && obrazki.size() > ObrazekWlasciwej)
            w->setIcon(0, obrazki.at(ObrazekWlasciwej));
        w->setText(1, q.FieldByName(QStringLiteral("Data")).AsDate().toString(QStringLiteral("dd.MM.yyyy")));
        w->setText(2, q.FieldByName(QStringLiteral("Nazwa")).AsString());
        w->setText(3, q.FieldByName(QStringLiteral("Komentarz")).AsString());
    }
    if (ftWyborDeklaracji->topLevelItemCount() > 0)
        ftWyborDeklaracji->setCurrentItem(ftWyborDeklaracji->topLevelItem(0));
}

int TFWyborDeklaracji::wybrany() const
{
    const QTreeWidgetItem* w = ftWyborDeklaracji->currentItem();
    return w ? w->data(0, Qt::UserRole).toInt() : 0;
}

void TFWyborDeklaracji::QXButton2Click()
{
    const int id = wybrany();
    Tex d(QStringLiteral("SELECT ID_WZORCA FROM RV_DEKLARACJA WHERE ID = ?"), qx::db::Params(QVariantList{id}));
    const int wzorzec = d.Field(0).AsInteger();
    Tex t(QStringLiteral("SELECT TYP FROM RV_WZORZEC_DEKLARACJI WHERE ID = ?"), qx::db::Params(QVariantList{wzorzec}));
    declarations::UslugiDeklaracji.UruchomFormularzDeklaracji.wywolaj(t.Field(0).AsInteger(), id, wzorzec, 0, true,
                                                                     false, QString(), 0, QString());
}

void TFWyborDeklaracji::done(int wynik)
{
    if (wynik == 1) {
        IdDeklaracji = wybrany();
        Tex s(QStringLiteral("SELECT STATUS_KOD FROM RV_DEKLARACJA WHERE ID = ?"),
              qx::db::Params(QVariantList{IdDeklaracji}));
        if (!s.Eof() && wyslana(s.Field(0).AsInteger())) {
            if (!WykonajZKomunikatem([] { SprawdzUprawnienie(QStringLiteral("RV.Admin.Edekl.OpDeklWysl")); }))
                wynik = 2;
            else if (OpcjeProgramu.OstrzegajOEDeklaracjach != 0
                     && PokazKomunikat(QStringLiteral("Ta e-deklaracja została wysłana na serwer Ministerstwa Finansów. "
                                                      "Czy na pewno chcesz ją edytować?\nEdycja takiej deklaracji z "
                                                      "powtórnym jej zapisaniem spowoduje nadanie jej statusu deklaracji "
                                                      "roboczej i może uniemożliwić pobranie urzędowego poświadczenia "
                                                      "odbioru.\n\nW konfiguracji interfejsu można wyłączyć "
                                                      "wyświetlanie tego ostrzeżenia."),
                                       QStringLiteral("Ostrzeżenie"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
                            == IDNO)
                wynik = 2;
        }
    } else if (wynik == 6) {
        IdDeklaracji = -1;
    }
    QDialog::done(wynik);
}

bool TFWyborDeklaracji::klawisz(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Escape: done(2); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: done(1); return true;
    case Qt::Key_N:
        if (!ctrl)
            return false;
        done(6);
        return true;
    case Qt::Key_D:
        if (!ctrl)
            return false;
        QXButton2->click();
        return true;
    default: return false;
    }
}

void TFWyborDeklaracji::keyPressEvent(QKeyEvent* e)
{
    if (!klawisz(e))
        QDialog::keyPressEvent(e);
}

bool TFWyborDeklaracji::eventFilter(QObject* o, QEvent* e)
{
    if (o == ftWyborDeklaracji && e->type() == QEvent::KeyPress && klawisz(static_cast<QKeyEvent*>(e)))
        return true;
    return QDialog::eventFilter(o, e);
}

int WybierzIstniejacaDeklaracje(int typ, int idPodatnika, int idDodatkowy, const QDate& od, const QDate&)
{
    const declarations::TZapytanieDeklaracji z =
        declarations::ZapytanieIstniejacychDeklaracji(typ, idPodatnika, idDodatkowy, od);
    Tex q(z.sql, qx::db::Params(z.wartosci));
    if (q.Eof())
        return -1;
    TFWyborDeklaracji okno;
    okno.WczytajDeklaracje(q, typ);
    const int wynik = okno.exec();
    if (wynik == 1)
        return okno.IdDeklaracji;
    return wynik == 6 ? -1 : 0;
}

} // namespace qx::declarations_ui
