// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_ui/task_dialog.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::schedules_ui {

using schedules::TEtapyZadania;

namespace {

QDateEdit* dataEtapu(QWidget* w)
{
    auto* d = new QDateEdit(w);
    d->setCalendarPopup(true);
    d->setDisplayFormat(FormatPolaDaty);
    return d;
}

} // namespace

TFWykonajZadanie::TFWykonajZadanie(QWidget* owner) : TFFormatka(owner)
{
    setWindowTitle(QStringLiteral("Zadanie"));
    resize(560, 320);
    auto* uklad = new QHBoxLayout(Klient);
    Strony = new QTabWidget(Klient);
    uklad->addWidget(Strony, 1);
    auto* ogolne = new QWidget(Strony);
    auto* fo = new QFormLayout(ogolne);
    dtPrzypomnienie = dataEtapu(ogolne);
    dtPlanowana = dataEtapu(ogolne);
    dtPrzypomnienie->setReadOnly(true);
    dtPlanowana->setReadOnly(true);
    lbNazwaAkcji = new QLabel(ogolne);
    fo->addRow(QStringLiteral("Data przypomnienia"), dtPrzypomnienie);
    fo->addRow(QStringLiteral("Data planowana"), dtPlanowana);
    fo->addRow(QStringLiteral("Nazwa akcji"), lbNazwaAkcji);
    Strony->addTab(ogolne, QStringLiteral("Dane ogólne"));

    auto* status = new QWidget(Klient);
    auto* us = new QVBoxLayout(status);
    us->addWidget(new QLabel(QStringLiteral("STATUS"), status));
    const char* strony[] = {"Wykonanie", "Sprawdzenie", "Zatwierdzenie"};
    const char* daty[] = {"Data wykonania", "Data sprawdzenia", "Data zatwierdzenia"};
    const char* przyciski[] = {"Wykonaj", "Sprawdź", "Zatwierdź"};
    const char* statusy[] = {"Wykonane", "Sprawdzone", "Zatwierdzone"};
    for (int i = 0; i < 3; ++i) {
        auto* s = new QWidget(Strony);
        auto* f = new QFormLayout(s);
        TEtap& e = Etapy[i];
        e.Data = dataEtapu(s);
        e.Przez = new QLabel(s);
        e.Komentarz = new QLineEdit(s);
        e.Komentarz->setMaxLength(500);
        e.Wykonaj = new QPushButton(QString::fromUtf8(przyciski[i]), s);
        e.Cofnij = new QPushButton(QStringLiteral("Cofnij"), s);
        e.Wykonaj->setObjectName(QStringLiteral("BEtap%1").arg(i));
        e.Cofnij->setObjectName(QStringLiteral("BCofnij%1").arg(i));
        f->addRow(QString::fromUtf8(daty[i]), e.Data);
        f->addRow(QStringLiteral("Przez:"), e.Przez);
        f->addRow(QStringLiteral("Komentarz"), e.Komentarz);
        if (i == 0) {
            cbOdrzucono = new QCheckBox(QStringLiteral("Odrzucono"), s);
            f->addRow(cbOdrzucono);
        }
        auto* b = new QHBoxLayout;
        b->addWidget(e.Wykonaj);
        b->addWidget(e.Cofnij);
        f->addRow(b);
        Strony->addTab(s, QString::fromUtf8(strony[i]));
        e.Status = new QLabel(QString::fromUtf8(statusy[i]), status);
        us->addWidget(e.Status);
    }
    us->addStretch();
    uklad->addWidget(status);

    using T = TEtapyZadania;
    connect(Etapy[0].Wykonaj, &QPushButton::clicked, this, [this] { krok(&T::Wykonaj); });
    connect(Etapy[1].Wykonaj, &QPushButton::clicked, this, [this] { krok(&T::Sprawdz); });
    connect(Etapy[2].Wykonaj, &QPushButton::clicked, this, [this] { krok(&T::Zatwierdz); });
    connect(Etapy[0].Cofnij, &QPushButton::clicked, this, [this] { krok(&T::CofnijWykonanie); });
    connect(Etapy[1].Cofnij, &QPushButton::clicked, this, [this] { krok(&T::CofnijSprawdzenie); });
    connect(Etapy[2].Cofnij, &QPushButton::clicked, this, [this] { krok(&T::CofnijZatwierdzenie); });
    connect(cbOdrzucono, &QCheckBox::toggled, this, [this](bool on) {
        etapy_.Odrzucony = on;
        pokaz();
    });

    id_ = PobierzParametr(QStringLiteral("IDWpisuHarmonogramu")).toString().toLongLong();
    tryb_ = PobierzParametr(QStringLiteral("Tryb")).toInt();
    LName->setText(PobierzParametr(QStringLiteral("NazwaZadania")).toString());
    etapy_.Uzytkownik = AktualnyUzytkownik.Id;
    etapy_.BezSprawdzania = OpcjeProgramu.WylaczSprawdzanieIZatwierdzanie != 0;
    wczytajZadanie();
    if (etapy_.BezSprawdzania) {
        Strony->setTabVisible(2, false);
        Strony->setTabVisible(3, false);
        Etapy[1].Status->hide();
        Etapy[2].Status->hide();
    }
}

void TFWykonajZadanie::wczytajZadanie()
{
    for (TEtap& e : Etapy)
        e.Data->setDate(QDate::currentDate());
    int idFirmy = 0;
    try {
        auto r = DataM->EditConnection.Execute(
            QStringLiteral("select h.NAZWAAKCJI, h.DATAPLANOWANA, h.DATAPRZYPOMNIENIA, h.IDWYKONANIA, h.IDSPRAWDZENIA, "
                           "h.IDZATWIERDZENIA, h.ODRZUCONY, h.DATAWYKONANIA, h.DATASPRAWDZENIA, h.DATAZATWIERDZENIA, "
                           "h.OPISWYKONANIA, h.OPISSPRAWDZENIA, h.OPISZATWIERDZENIA, h.IDFIRMYUDZIALOWCA, "
                           "COALESCE(w.NAZWA, '-'), COALESCE(s.NAZWA, '-'), COALESCE(z.NAZWA, '-') from RV_HARMONOGRAM h "
                           "left join RV_UZYTKOWNIK w on w.ID = h.IDWYKONANIA left join RV_UZYTKOWNIK s on s.ID = h.IDSPRAWDZENIA "
                           "left join RV_UZYTKOWNIK z on z.ID = h.IDZATWIERDZENIA where h.ID = ?"),
            qx::db::Params(QVariantList{id_}));
        if (!r.eof()) {
            lbNazwaAkcji->setText(r.value(0).toString());
            dtPlanowana->setDate(r.value(1).toDate());
            dtPrzypomnienie->setDate(r.value(2).toDate());
            etapy_.IdWykonania = r.value(3).toInt();
            etapy_.IdSprawdzenia = r.value(4).toInt();
            etapy_.IdZatwierdzenia = r.value(5).toInt();
            etapy_.Odrzucony = r.value(6).toInt() != 0;
            const int ids[] = {etapy_.IdWykonania, etapy_.IdSprawdzenia, etapy_.IdZatwierdzenia};
            for (int i = 0; i < 3; ++i) {
                if (ids[i] == 0)
                    continue;
                Etapy[i].Data->setDate(r.value(7 + i).toDate());
                Etapy[i].Komentarz->setText(r.value(10 + i).toString());
                nazwy_[i] = r.value(14 + i).toString();
            }
            idFirmy = r.value(13).toInt();
        }
    } catch (const std::exception&) {
    }
    // The rights of the task's own firm or owner, not of the main window's.
    etapy_.SprawdzPrawo = [idFirmy](const QString& kod) { SprawdzUprawnienie(kod, true, idFirmy ? -idFirmy : 0); };
    cbOdrzucono->blockSignals(true);
    cbOdrzucono->setChecked(etapy_.Odrzucony);
    cbOdrzucono->blockSignals(false);
    static const char* const tytuly[] = {"Przypomnienie o zadaniu", "Zadanie do wykonania", "Zadanie zaległe do wykonania",
                                         "Zadanie do sprawdzenia", "Zadanie do zatwierdzenia", "Zadanie zakończone"};
    static const int strony[] = {0, 1, 1, 2, 3, 0};
    if (tryb_ >= 1 && tryb_ <= 6) {
        Strony->setCurrentIndex(strony[tryb_ - 1]);
        setWindowTitle(QString::fromUtf8(tytuly[tryb_ - 1]));
    }
    pokaz();
}

void TFWykonajZadanie::pokaz()
{
    const int ids[] = {etapy_.IdWykonania, etapy_.IdSprawdzenia, etapy_.IdZatwierdzenia};
    for (int i = 0; i < 3; ++i) {
        const bool zrobione = ids[i] != 0;
        Etapy[i].Przez->setText(zrobione ? nazwy_[i] : QString());
        Etapy[i].Przez->setVisible(zrobione);
        Etapy[i].Status->setEnabled(zrobione);
    }
    Etapy[0].Status->setText(etapy_.Odrzucony ? QStringLiteral("Odrzucone") : QStringLiteral("Wykonane"));
}

void TFWykonajZadanie::krok(QString (TEtapyZadania::*akcja)())
{
    const TEtapyZadania przed = etapy_;
    try {
        const QString blad = (etapy_.*akcja)();
        if (!blad.isEmpty())
            PokazKomunikat(blad, QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
    } catch (const EMessOut& e) {
        PokazEMessOut(e);
    }
    // A stage signed now shows the current user's login.
    const int poPrzed[] = {przed.IdWykonania, przed.IdSprawdzenia, przed.IdZatwierdzenia};
    const int teraz[] = {etapy_.IdWykonania, etapy_.IdSprawdzenia, etapy_.IdZatwierdzenia};
    for (int i = 0; i < 3; ++i)
        if (teraz[i] != 0 && teraz[i] != poPrzed[i])
            nazwy_[i] = AktualnyUzytkownik.Login;
    pokaz();
}

void TFWykonajZadanie::BOKClick()
{
    const QString kolejnosc =
        schedules::SprawdzKolejnoscDat(etapy_, Etapy[0].Data->date(), Etapy[1].Data->date(), Etapy[2].Data->date());
    if (!kolejnosc.isEmpty())
        throw EMessOut(kolejnosc);
    try {
        DataM->EditConnection.Execute(
            QStringLiteral("update RV_HARMONOGRAM set DATAWYKONANIA = :DataWykonania, DATASPRAWDZENIA = :DataSprawdzenia, "
                           "DATAZATWIERDZENIA = :DataZatwierdzenia, IDWYKONANIA = :IDWykonania, IDSPRAWDZENIA = :IDSprawdzenia, "
                           "IDZATWIERDZENIA = :IDZatwierdzenia, ODRZUCONY = :Odrzucony, OPISWYKONANIA = :OpisWykonania, "
                           "OPISSPRAWDZENIA = :OpisSprawdzenia, OPISZATWIERDZENIA = :OpisZatwierdzenia where ID = :ID"),
            qx::db::Params(QVariantMap{{QStringLiteral("DataWykonania"), Etapy[0].Data->date()},
                                       {QStringLiteral("DataSprawdzenia"), Etapy[1].Data->date()},
                                       {QStringLiteral("DataZatwierdzenia"), Etapy[2].Data->date()},
                                       {QStringLiteral("IDWykonania"), etapy_.IdWykonania},
                                       {QStringLiteral("IDSprawdzenia"), etapy_.IdSprawdzenia},
                                       {QStringLiteral("IDZatwierdzenia"), etapy_.IdZatwierdzenia},
                                       {QStringLiteral("Odrzucony"), cbOdrzucono->isChecked() ? 1 : 0},
                                       {QStringLiteral("OpisWykonania"), Etapy[0].Komentarz->text()},
                                       {QStringLiteral("OpisSprawdzenia"), Etapy[1].Komentarz->text()},
                                       {QStringLiteral("OpisZatwierdzenia"), Etapy[2].Komentarz->text()},
                                       {QStringLiteral("ID"), id_}}));
    } catch (const std::exception& e) {
        // A failed write keeps the dialog open with what was typed.
        throw EMessOut(QString::fromUtf8(e.what()));
    }
}

} // namespace qx::schedules_ui
