// SPDX-License-Identifier: GPL-3.0-or-later
// The card's improvement expenses (type 69 rows) and their move into a
// modernisation once the year's sum passes the threshold.
#include "assets/asset_card.h"
#include "assets/improvement_expenses.h"
#include "assets/records.h"
#include "assets_ui/asset_card.h"
#include "book/services/dependencies.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/parameter_list.h"
#include "grid_columns.h"
#include "platform/db/connection.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx::assets_ui {

namespace {

const char kPrawoPrzeniesienia[] = "RV.Fm.Op.EwST.WydUlepsz.PrzenWydDoOper";

} // namespace

QList<QPushButton*> TFSrodekTrwaly::zbudujWydatki()
{
    auto* u = new QVBoxLayout(TabWydatki);
    lbWydatki = new QLabel(TabWydatki);
    lbWydatki->setObjectName(QStringLiteral("lbWydatki"));
    lbWydatki->setWordWrap(true);
    lbWydatkiPRZED = new QLabel(QStringLiteral("Wydatki przed datą przyjęcia"), TabWydatki);
    lbWydatkiPRZED->setObjectName(QStringLiteral("lbWydatkiPRZED"));
    lbWydatkiPRZED->hide();
    LWydatkiPoWykresleniu = new QLabel(TabWydatki);
    LWydatkiPoWykresleniu->setObjectName(QStringLiteral("lbWydatkiPO"));
    DBGWydatkiST = new TQXDBGrid(TabWydatki);
    DBGWydatkiST->setObjectName(QStringLiteral("DBGWydatkiST"));
    DBGWydatkiST->SetMarking(true);
    auto* rzad = new QHBoxLayout;
    const auto przycisk = [this, rzad](const char* nazwa, const char* tekst, const QKeySequence& skrot,
                                       void (TFSrodekTrwaly::*akcja)()) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), TabWydatki);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setShortcut(skrot);
        rzad->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, akcja] { WykonajZKomunikatem([this, akcja] { (this->*akcja)(); }); });
        return b;
    };
    BWydatkiInsert = przycisk("BWydatkiInsert", "&Dodaj", QKeySequence(Qt::Key_Insert), &TFSrodekTrwaly::BWydatkiInsertClick);
    BWydatkiUpdate = przycisk("BWydatkiUpdate", "&Popraw", QKeySequence(Qt::Key_F2), &TFSrodekTrwaly::BWydatkiUpdateClick);
    BWydatkiUsun = przycisk("BWydatkiUsun", "&Usuń", QKeySequence(Qt::Key_Delete), &TFSrodekTrwaly::BWydatkiUsunClick);
    BWydatkiDoOperacji = przycisk("BWydatkiDoOperacji", "Przenieś &wydatki do operacji", QKeySequence(QStringLiteral("Ctrl+W")),
                                  &TFSrodekTrwaly::BWydatkiDoOperacjiClick);
    rzad->addStretch();
    u->addWidget(lbWydatki);
    u->addWidget(lbWydatkiPRZED);
    u->addWidget(LWydatkiPoWykresleniu);
    u->addWidget(DBGWydatkiST, 1);
    u->addLayout(rzad);
    return {BWydatkiInsert, BWydatkiUpdate, BWydatkiUsun, BWydatkiDoOperacji};
}

void TFSrodekTrwaly::przygotujListeWydatkow()
{
    // Read once, for the working year of the main window.
    progWydatkow_ = assets::ProgWydatkow(polaczenie(), AktualnyRok);
    if (progWydatkow_ != Currency()) {
        lbWydatki->setText(QStringLiteral("Wpisywać należy TYLKO wydatki związane ze środkiem trwałym,których suma po "
                                          "przekroczeniu\n")
                           + FormatujKwote(progWydatkow_)
                           + QStringLiteral(" PLN (dla bieżącego roku) może stanowić ulepszenie środka trwałego"));
    } else {
        const QString brak = QStringLiteral("Dla bieżącego roku nie zdefiniowano progu wydatków,których suma może"
                                            " stanowić ulepszenie środka trwałego!");
        lbWydatki->setText(brak);
        PokazKomunikat(brak, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    }
    ustawListe(DBGWydatkiST, WydatkiST, Polecenie,
               QStringLiteral("select ID, ID_SRODKA, ID_ZAPISU, DATA_WYDATKU, NR_DOKUMENTU, KWOTA, OPIS, ID_GRUPY_OPERACJI"
                              " from RV_ST_WYDATEK"),
               QStringLiteral("ID_SRODKA = :srodek"), QStringLiteral("ID"), QStringLiteral("DATA_WYDATKU"),
               {{QStringLiteral("srodek"), PobierzIdObiektu()}});
    DBGWydatkiST->Init();
    ustawKolumny(DBGWydatkiST, {{"ID_SRODKA", ""}, {"ID_ZAPISU", ""}, {"DATA_WYDATKU", "Data wydatku", 0, BrowseModel::Kind::Date},
                                {"NR_DOKUMENTU", "Nr dokumentu"}, {"KWOTA", "Kwota", 0, BrowseModel::Kind::Money},
                                {"OPIS", "Opis"}, {"ID_GRUPY_OPERACJI", "Grupa wydatków"}});
    ukryjKolumny(DBGWydatkiST, {"ID", "ID_SRODKA", "ID_ZAPISU"});
    DBGWydatkiST->OnDrawCell = [this](const QModelIndex& index, QPainter* p, const QRect& r, QString& text) {
        BrowseModel* m = DBGWydatkiST->Model();
        if (!m)
            return;
        const QString k = m->ColumnNames().value(index.column()).toUpper();
        if (k == QLatin1String("ID_GRUPY_OPERACJI") && text == QLatin1String("0")) {
            text.clear();
            return;
        }
        if (k != QLatin1String("DATA_WYDATKU") || text.isEmpty())
            return;
        // By day here; the labels' own check goes by month.
        const QDate d = index.data(BrowseModel::ValueRole).toDate();
        if (assets::OperacjaPrzedPrzyjeciem(d, EDataWprowadzenia->Data())) {
            lbWydatkiPRZED->show();
            rysujKolorem(p, r, text, Qt::red);
        } else if (assets::WydatekPoWykresleniu(d, EData_Zbycia->Data(),
                                                EStatus->currentIndex() + 1 == assets::StatusWykreslony)) {
            LWydatkiPoWykresleniu->show();
            rysujKolorem(p, r, text, Qt::blue);
        }
    };
}

Currency TFSrodekTrwaly::PobierzSumeWydatkowDoPrzeniesienia()
{
    if (EStatus->currentIndex() + 1 == assets::StatusWykreslony)
        return {};
    return assets::PrzeniesWydatkiDoOperacji(polaczenie(), PobierzIdObiektu(), AktualnyRok, progWydatkow_, false);
}

void TFSrodekTrwaly::PrzeniesWydatkiDoOperacji()
{
    if (!BWydatkiDoOperacji->isEnabled())
        return;
    const Currency s = PobierzSumeWydatkowDoPrzeniesienia();
    if (s == Currency())
        return;
    const QString poczatek = QStringLiteral("Suma wydatków na środek trwały (") + FormatujKwote(s)
                             + QStringLiteral("zł) przekroczyła w bieżącym roku kwotę ") + FormatujKwote(progWydatkow_);
    if (!SprawdzUprawnienie(QString::fromLatin1(kPrawoPrzeniesienia), false)) {
        PokazKomunikat(poczatek + QStringLiteral("\nale nie zostanie wprowadzona do Operacji jako modernizacja środka"
                                                 " trwałego, gdyż brak jest uprawnień do wykonania tej operacji"),
                       QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return;
    }
    zaproponowano_ = true;
    if (PokazKomunikat(poczatek + QStringLiteral("\nCzy wprowadzić tę kwotę do Operacji jako modernizację środka trwałego?"),
                       QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO)
        != IDYES)
        return;
    assets::PrzeniesWydatkiDoOperacji(polaczenie(), PobierzIdObiektu(), AktualnyRok, progWydatkow_, true);
    FrSTOperacjaB->DBGrid->RefreshIt();
    DBGWydatkiST->RefreshIt();
    if (PokazKomunikat(QStringLiteral("Czy utworzyć nowy plan amortyzacyjny ?"), QStringLiteral("Pytanie"),
                       MB_ICONQUESTION | MB_YESNO)
        == IDYES)
        FrSTOperacjaBBPlanClick();
}

void TFSrodekTrwaly::TabWydatkiShow()
{
    const auto ile = [this](const QString& sql, const QVariantList& w) {
        return polaczenie().exec(sql, qx::db::Params(w)).value(0).toLongLong();
    };
    const int id = PobierzIdObiektu();
    lbWydatkiPRZED->setVisible(ile(QStringLiteral("SELECT COUNT(*) FROM RV_ST_WYDATEK WHERE ID_SRODKA = ? AND DATA_WYDATKU < ?"),
                                   {id, EDataWprowadzenia->Data()})
                               > 0);
    const QDate zbycie = EData_Zbycia->Data();
    LWydatkiPoWykresleniu->setVisible(
        wykreslony_
        && ile(QStringLiteral("SELECT COUNT(*) FROM RV_ST_WYDATEK WHERE ID_SRODKA = ? AND DATA_WYDATKU > ?"),
               {id, assets::KoniecMiesiaca(zbycie.isValid() ? zbycie : assets::DataZerowa)})
               > 0);
    BWydatkiDoOperacji->setEnabled(!wykreslony_ && PobierzSumeWydatkowDoPrzeniesienia() != Currency());
    const bool wiersze = DBGWydatkiST->Model() && DBGWydatkiST->Model()->rowCount() > 0;
    BWydatkiUpdate->setEnabled(wiersze && !wykreslony_);
    BWydatkiUsun->setEnabled(wiersze && !wykreslony_);
}

void TFSrodekTrwaly::TabWydatkiHide()
{
    if (!zaproponowano_ && SprawdzUprawnienie(QString::fromLatin1(kPrawoPrzeniesienia), false))
        PrzeniesWydatkiDoOperacji();
}

void TFSrodekTrwaly::BWydatkiInsertClick()
{
    przekazDaneSrodka();
    if (DataM)
        AddRecord(*DataM, 69, nullptr, Polecenie, false, false);
    DBGWydatkiST->RefreshIt();
    TabWydatkiShow();
}

void TFSrodekTrwaly::BWydatkiUpdateClick()
{
    DBGWydatkiST->SynchronizeDataSet();
    if (!DBGWydatkiST->CurrentId())
        return;
    przekazDaneSrodka();
    if (DBGWydatkiST->FieldValue(QStringLiteral("ID_GRUPY_OPERACJI")).toInt() != 0
        && PokazKomunikat(QStringLiteral("Ten wydatek został uwzględniony w operacjach modernizacji środka trwałego.")
                              + QStringLiteral("\nZmiana daty wpisu lub kwoty spowoduje, że plan amortyzacji może nie być"
                                               " aktualny.\nCzy na pewno dokonać poprawek?"),
                          QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO)
               != IDYES)
        return;
    SiatkaListy lista(DBGWydatkiST);
    if (DataM && EditRecord(*DataM, 69, &lista, Polecenie, false, QString(), false))
        DBGWydatkiST->RefreshIt();
    TabWydatkiShow();
}

void TFSrodekTrwaly::BWydatkiUsunClick()
{
    DBGWydatkiST->SynchronizeDataSet();
    if (!DBGWydatkiST->CurrentId())
        return;
    // The expense has no firm of its own: the view gives it its asset's.
    ZaznaczoneWiersze blokada(DBGWydatkiST);
    SprawdzBlokadeZaznaczonych(blokada, QStringLiteral("DATA_WYDATKU"), QStringLiteral("RV_V_ST_WYDATEK_IDSRODKA"),
                               AktualnaFirma.Id);
    const int zapis = DBGWydatkiST->FieldValue(QStringLiteral("ID_ZAPISU")).toInt();
    if (zapis != 0 && book::SprawdzZaleznoscZapisu(polaczenie(), 2, zapis) != 0) {
        PokazKomunikat(QStringLiteral("Ten wydatek jest w trakcie rozliczania i nie można go usunąć."),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return;
    }
    if (DBGWydatkiST->FieldValue(QStringLiteral("ID_GRUPY_OPERACJI")).toInt() != 0)
        PokazKomunikat(QStringLiteral("Ten wydatek został uwzględniony w operacjach modernizacji środka trwałego.")
                           + QStringLiteral("\nJego usunięcie spowoduje, że plan amortyzacji nie będzie aktualny"),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
    SiatkaListy lista(DBGWydatkiST);
    if (DataM && DeleteRecord(*DataM, 69, &lista, Polecenie))
        DBGWydatkiST->RefreshIt();
    TabWydatkiShow();
}

void TFSrodekTrwaly::BWydatkiDoOperacjiClick()
{
    if (SprawdzUprawnienie(QString::fromLatin1(kPrawoPrzeniesienia)))
        PrzeniesWydatkiDoOperacji();
}

} // namespace qx::assets_ui
