// SPDX-License-Identifier: GPL-3.0-or-later
// The connection form (type 62): where the warehouse program keeps the
// firm's data; "Połącz" connects, checks the versions and the firm and opens
// the trade documents list.
#include "core/ui/application_exception.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/session/session_records.h"
#include "exchange/verta_connection.h"
#include "exchange_ui/registration.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace qx::exchange_ui {

using namespace qx::exchange;

namespace {

constexpr int TypPolaczenia = 62;
constexpr int TypListyDokumentow = 63;
constexpr int TypListyFirm = 3;

class TFVertaPolaczenie : public TFFormatkaEdit {
public:
    explicit TFVertaPolaczenie(QWidget* owner) : TFFormatkaEdit(owner)
    {
        setObjectName(QStringLiteral("FVertaPolaczenie"));
        setWindowTitle(QStringLiteral("Połączenie do danych programu QX-Verta"));
        BOK->setText(QStringLiteral("Połącz"));
        auto* g = new QGridLayout(Klient);
        g->addWidget(new QLabel(QStringLiteral("Wybierz umiejscowienie danych programu QX-Verta dla Windows"), Klient),
                     0, 0, 1, 2);
        CWspolna = new QRadioButton(QStringLiteral("Wspólna firma i baza danych"), Klient);
        CWspolna->setObjectName(QStringLiteral("CWspolna"));
        CInna = new QRadioButton(QStringLiteral("Inna firma / baza danych"), Klient);
        CInna->setObjectName(QStringLiteral("CInna"));
        CWspolna->setChecked(true);
        g->addWidget(CWspolna, 1, 0, 1, 2);
        g->addWidget(CInna, 2, 0, 1, 2);
        LNazwa = new QLabel(QStringLiteral("Nazwa bazy"), Klient);
        ENazwaBazy = new QComboBox(Klient);
        ENazwaBazy->setObjectName(QStringLiteral("ENazwaBazy"));
        ENazwaBazy->setEditable(true);
        g->addWidget(LNazwa, 3, 0);
        g->addWidget(ENazwaBazy, 3, 1);
        GFirma = new QGroupBox(QStringLiteral(" Firma "), Klient);
        auto* gf = new QGridLayout(GFirma);
        MNazwa = new QPlainTextEdit(GFirma);
        MNazwa->setReadOnly(true);
        BWybierz = new QPushButton(QStringLiteral("Wybierz"), GFirma);
        BWybierz->setObjectName(QStringLiteral("BWybierz"));
        BWybierz->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
        gf->addWidget(MNazwa, 0, 0);
        gf->addWidget(BWybierz, 0, 1);
        g->addWidget(GFirma, 4, 0, 1, 2);
        connect(CWspolna, &QRadioButton::clicked, this, [this] { WykonajZKomunikatem([this] { CWspolnaClick(); }); });
        connect(CInna, &QRadioButton::clicked, this, [this] { WykonajZKomunikatem([this] { CInnaClick(); }); });
        connect(ENazwaBazy->lineEdit(), &QLineEdit::editingFinished, this,
                [this] { WykonajZKomunikatem([this] { ENazwaBazyExit(); }); });
        connect(BWybierz, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BWybierzClick(); }); });
    }

protected:
    void PrepareForm(bool) override
    {
        przygotowanie_ = true;
        // The peer databases are an installation setting; the box stays
        // editable for any other name.
        const QSettings ustawienia;
        ENazwaBazy->clear();
        ENazwaBazy->addItems(ustawienia.value(QStringLiteral("QXVerta/Bazy")).toStringList());
        Verta().IdFirmyVerta = -1;
        bool inna = false;
        QString baza;
        if (trybEdycji() == 2) {
            auto r = Polecenie->Connection->Physical().exec(
                QStringLiteral("select BAZA, NAZWA_BAZY, ID_FIRMY from RV_DANE_FIRMY where ID = :id"),
                qx::db::Params(QVariantMap{{QStringLiteral("id"), AktualnaFirma.Id}}));
            if (!r.eof()) {
                inna = r.value(0).toInt() == 1;
                baza = r.value(1).toString();
                Verta().IdFirmyVerta = r.value(2).toInt();
            }
            UstawIdObiektu(AktualnaFirma.Id);
        }
        ENazwaBazy->setEditText(baza);
        (inna ? CInna : CWspolna)->setChecked(true);
        if (inna)
            CInnaClick();
        else
            CWspolnaClick();
        if (ENazwaBazy->currentText().isEmpty())
            ENazwaBazy->setEditText(DataM->DatabaseName);
        ostatniaBaza_ = ENazwaBazy->currentText();
        przygotowanie_ = false;
        // The firm's name once the peer answers; a silent connect shows no
        // message when it does not.
        if (inna && Polacz(*DataM, true, ENazwaBazy->currentText(), true))
            PokazNazweFirmy();
    }

    void ApplyChanges(TCommand& p) override
    {
        auto& c = p.Connection->Physical();
        const QVariantMap w{{QStringLiteral("id"), AktualnaFirma.Id},
                            {QStringLiteral("baza"), CInna->isChecked() ? 1 : 0},
                            {QStringLiteral("nazwa"), ENazwaBazy->currentText()},
                            {QStringLiteral("firma"), Verta().IdFirmyVerta}};
        auto r = c.exec(QStringLiteral("select ID from RV_DANE_FIRMY where ID = :id"),
                        qx::db::Params(QVariantMap{{QStringLiteral("id"), AktualnaFirma.Id}}));
        if (r.eof())
            c.exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, BAZA, NAZWA_BAZY, ID_FIRMY) "
                                  "values (:id, :baza, :nazwa, :firma)"),
                   qx::db::Params(w));
        else
            c.exec(QStringLiteral("update RV_DANE_FIRMY set BAZA = :baza, NAZWA_BAZY = :nazwa, ID_FIRMY = :firma "
                                  "where ID = :id"),
                   qx::db::Params(w));
        WykonajPolecenie = false;
    }

    void BOKClick() override
    {
        ENazwaBazyExit();
        TPolaczenieVerta& v = Verta();
        if (v.IdFirmyVerta == 0 && CInna->isChecked())
            throw EMessOut(BWybierz, nullptr, QStringLiteral("Wybierz firmę !"), {}, 0);
        try {
            if (!Polacz(*DataM, CInna->isChecked(), ENazwaBazy->currentText(), false))
                return;
        } catch (const std::exception& e) {
            // The choice is saved all the same; the list is not opened.
            PokazBlad(e);
            return;
        }
        if (v.PolaczenieVerta == &DataM->BrowseConnection)
            v.IdFirmyVerta = AktualnaFirma.Id;
        const QString blad = SprawdzBazeIFirme(*v.PolaczenieVerta, v.IdFirmyVerta);
        if (!blad.isEmpty())
            throw EMessOut(nullptr, nullptr, blad, {}, 0);
        OpenBrowser(TypListyDokumentow, 0, nullptr, 30);
    }

private:
    void CWspolnaClick()
    {
        for (QWidget* w : {static_cast<QWidget*>(LNazwa), static_cast<QWidget*>(ENazwaBazy),
                           static_cast<QWidget*>(GFirma), static_cast<QWidget*>(BWybierz)})
            w->setEnabled(false);
        ENazwaBazy->setEditText(DataM->DatabaseName);
        ENazwaBazyExit();
    }

    void CInnaClick()
    {
        for (QWidget* w : {static_cast<QWidget*>(LNazwa), static_cast<QWidget*>(ENazwaBazy),
                           static_cast<QWidget*>(GFirma), static_cast<QWidget*>(BWybierz)})
            w->setEnabled(true);
        ENazwaBazyExit();
    }

    void ENazwaBazyExit()
    {
        if (przygotowanie_ || ENazwaBazy->currentText() == ostatniaBaza_)
            return;
        ostatniaBaza_ = ENazwaBazy->currentText();
        Verta().IdFirmyVerta = 0;
        PokazNazweFirmy();
    }

    void PokazNazweFirmy()
    {
        TPolaczenieVerta& v = Verta();
        if (v.IdFirmyVerta <= 0 || !v.PolaczenieVerta) {
            MNazwa->clear();
            return;
        }
        MNazwa->setPlainText(NazwaFirmyVerta(*v.PolaczenieVerta, v.IdFirmyVerta).left(60));
    }

    void BWybierzClick()
    {
        if (!Polacz(*DataM, true, ENazwaBazy->currentText(), false))
            return;
        TPolaczenieVerta& v = Verta();
        DodajKolumneAktywnosci(*v.PolaczenieVerta);
        // The firm list reads the warehouse's firms on its connection.
        TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("Verta"));
        const int id = SelectFromBrowser(TypListyFirm, QString::number(AktualnaFirma.Id), Polecenie, false, 0, nullptr)
                           .toInt();
        if (id != 0) {
            v.IdFirmyVerta = id;
            PokazNazweFirmy();
        }
    }

    QRadioButton* CWspolna;
    QRadioButton* CInna;
    QLabel* LNazwa;
    QComboBox* ENazwaBazy;
    QGroupBox* GFirma;
    QPlainTextEdit* MNazwa;
    QPushButton* BWybierz;
    QString ostatniaBaza_;
    bool przygotowanie_ = false;
};

} // namespace

void registerVertaConnectionForm(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(TypPolaczenia,
                              [](QObject* o) { return new TFVertaPolaczenie(qobject_cast<QWidget*>(o)); });
}

} // namespace qx::exchange_ui
