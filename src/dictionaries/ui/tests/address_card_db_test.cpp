// SPDX-License-Identifier: GPL-3.0-or-later
// The address card on both engines, opened as the firm card's lists open it:
// through the record operations, inside their transaction.
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/settings/program_options.h"
#include "dictionaries/address_card.h"
#include "dictionaries_ui/address_card.h"
#include "dictionaries_ui/registration.h"
#include "dictionaries_ui/typical_addresses.h"
#include "firms_ui/pkd_card.h"
#include "firms_ui/registration.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "rights_fixture.h"
#include "core/ui/url_opener.h"
#include "support/screenshots.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using qx::TFAdres;

template <class T>
T* Okno()
{
    return dynamic_cast<T*>(QApplication::activeModalWidget());
}

class AddressCard : public qx::test::RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        qx::dictionaries_ui::registerObjectTypes(qx::ObjectTypeRegistry::instance());
        qx::firms_ui::registerObjectTypes(qx::ObjectTypeRegistry::instance());
        exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) values (11, 'US Łódź-Bałuty', 'US')"));
        exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) values (12, 'ZUS Łódź', 'ZUS')"));
        qx::TypFormatkiAdresu = qx::WariantAdresuFirmy;
        qx::IdWlascicielaAdresu = 7;
        qx::NazwaWlascicielaAdresu = QStringLiteral("Firma O'Brien");
        qx::RodzajAdresuPracownika.clear();
        opcje = qx::OpcjeProgramu;
    }
    void TearDown() override
    {
        qx::OpcjeProgramu = opcje;
        RightsDbTest::TearDown();
    }
    // Adds or edits through the record operations; `naKarcie` runs on the
    // shown card, which is cancelled when it is still open.
    void naKarcie(const std::function<void(TFAdres&)>& krok)
    {
        QTimer::singleShot(0, [krok] {
            TFAdres* f = Okno<TFAdres>();
            ASSERT_NE(f, nullptr);
            krok(*f);
            if (f->isVisible())
                f->BAnuluj->click();
        });
    }
    QString dodaj(int typ, const std::function<void(TFAdres&)>& krok)
    {
        naKarcie(krok);
        return qx::AddRecord(*dm, typ, nullptr, &dm->EditCommand, true, true);
    }
    bool popraw(int typ, qint64 id, const std::function<void(TFAdres&)>& krok)
    {
        naKarcie(krok);
        return qx::EditRecord(*dm, typ, nullptr, &dm->EditCommand, true, QString::number(id), true);
    }
    qint64 adresFirmy(const QString& typ, const QString& miasto)
    {
        exec(QStringLiteral("insert into ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD, DATA_OD, SYM_KRAJU, "
                            "WOJEWODZTWO, MIEJSCOWOSC, ULICA, KOD_POCZTOWY, POCZTA, TELEFON, FAKS, E_MAIL, "
                            "ID_URZEDU_SKARBOWEGO, RV_ZNACZNIK) values (7, ?, ?, 0, ' PL ', 'łódzkie', ?, "
                            "'Piotrkowska', '90-001', 'Łódź', '42 1', '42 2', 'a@b.pl', 11, 1)"),
             {typ, QDate(2023, 5, 1), miasto});
        return scalar(QStringLiteral("select max(ID_ADRESY_FIRMY) from ADRESY_FIRMY")).toLongLong();
    }
    qx::TOpcjeProgramu opcje;
};

TEST_P(AddressCard, ThreeKindFirmAddGivesSKDAndTheCodesEndOnD)
{
    bool pkdWidoczne = false;
    int wierszyPKD = -1;
    const QString id = dodaj(15, [&](TFAdres& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodawanie nowego adresu firmy"));
        EXPECT_EQ(f.LName->text(), QStringLiteral("Firma O'Brien"));
        EXPECT_TRUE(f.wfcbSiedziba->isChecked() && f.wfcbDzialalnosc->isChecked() && f.wfcbKorespondencja->isChecked());
        EXPECT_TRUE(f.gbDodDzialalnosci->isVisible());
        EXPECT_FALSE(f.gbRodzajAdresu.Box->isVisible());
        EXPECT_EQ(f.EUrzad->text(), QStringLiteral("[Wybierz]"));
        EXPECT_EQ(f.EKraj->text(), QStringLiteral("Polska"));
        pkdWidoczne = f.PageControl->isTabVisible(1);
        f.dtDataOd->setDate(QDate(2024, 3, 1));
        f.EMiasto->setText(QStringLiteral("Łódź"));
        f.EUlica->setText(QStringLiteral("O'Hara -- 50%"));
        f.UstawUrzad(1, 11);
        f.UstawUrzad(2, 12);
        if (!qx::test::ScreenshotFolder().isEmpty()) {
            f.resize(760, 700);
            QApplication::processEvents();
            EXPECT_TRUE(qx::test::SaveScreenshot(f, QStringLiteral("dictb-firm-address-new.png")));
        }
        // A code for the address not saved yet.
        QTimer::singleShot(0, [&] {
            qx::TFPKD* p = Okno<qx::TFPKD>();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->windowTitle(), QStringLiteral("Dodawanie PKD"));
            // No end date on the address: no upper limit for the code's.
            EXPECT_EQ(p->MaxData, QDate());
            EXPECT_EQ(p->MinData, QDate(2024, 3, 1));
            p->ENrPKD->setText(QStringLiteral("62.01.Z"));
            p->cbPrzewazajacy->setChecked(true);
            p->BOK->click();
        });
        f.bDodajPKDClick();
        wierszyPKD = f.dbgPKD->DBGrid->Model()->rowCount();
        f.BOK->click();
    });
    EXPECT_TRUE(pkdWidoczne);
    EXPECT_EQ(wierszyPKD, 1);
    ASSERT_FALSE(id.isEmpty());
    const qint64 d = scalar(QStringLiteral("select ID_ADRESY_FIRMY from ADRESY_FIRMY where TYP_ADRESU = 'D'")).toLongLong();
    EXPECT_EQ(id.toLongLong(), d);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ADRESY_FIRMY where ID_FIRMY = 7 and DATA_OD = 81513 "
                                    "and ULICA = 'O''Hara -- 50%' and ID_URZEDU_SKARBOWEGO = 11")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select RV_ID_ZUS from ADRESY_FIRMY where TYP_ADRESU = 'K'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select RV_ID_ZUS from ADRESY_FIRMY where TYP_ADRESU = 'S'")).toInt(), 12);
    EXPECT_EQ(scalar(QStringLiteral("select RV_ZNACZNIK from ADRESY_FIRMY where TYP_ADRESU = 'D'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select IDAdresu from RV_PKD where PKD = '62.01.Z'")).toLongLong(), d);
}

TEST_P(AddressCard, TheDayNumberIsWrittenFromTheFirstDay)
{
    struct Przypadek {
        QDate od;
        qint64 dzien;
    };
    for (const Przypadek& p : {Przypadek{QDate(2000, 1, 1), 72687}, Przypadek{QDate(2024, 3, 1), 81513}}) {
        const QString id = dodaj(15, [&](TFAdres& f) {
            f.wfcbSiedziba->setChecked(false);
            f.wfcbDzialalnosc->click();
            EXPECT_FALSE(f.PageControl->isTabVisible(1));
            EXPECT_FALSE(f.gbDodDzialalnosci->isVisible());
            EXPECT_EQ(f.EZUS->text(), QStringLiteral("[Nie dotyczy]"));
            f.dtDataOd->setDate(p.od);
            f.UstawUrzad(1, 11);
            f.BOK->click();
        });
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(scalar(QStringLiteral("select DATA_OD from ADRESY_FIRMY where ID_ADRESY_FIRMY = ?"), {id.toLongLong()})
                      .toLongLong(),
                  p.dzien);
        EXPECT_EQ(scalar(QStringLiteral("select TYP_ADRESU from ADRESY_FIRMY where ID_ADRESY_FIRMY = ?"), {id.toLongLong()})
                      .toString(),
                  QStringLiteral("K"));
    }
}

TEST_P(AddressCard, EditingAnActivityRowFollowsTheKindRadio)
{
    const qint64 id = adresFirmy(QStringLiteral("D"), QStringLiteral("Łódź"));
    bool dPanele = false, sPanele = false;
    const bool zapisano = popraw(15, id, [&](TFAdres& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Edycja adresu firmy"));
        EXPECT_EQ(f.SymKraju(), QStringLiteral("PL"));
        EXPECT_FALSE(f.cbDataDo->isChecked());
        EXPECT_FALSE(f.dtDataDo->isVisible());
        EXPECT_TRUE(f.cbAdresGlowny->isChecked());
        dPanele = f.gbDodDzialalnosci->isVisible() && f.PageControl->isTabVisible(1) && !f.pnUrzedy->isVisible();
        f.gbRodzajAdresu.Pozycje[0]->click();
        sPanele = !f.gbDodDzialalnosci->isVisible() && !f.PageControl->isTabVisible(1) && f.pnUrzedy->isVisible();
        f.BOK->click();
    });
    EXPECT_TRUE(dPanele);
    EXPECT_TRUE(sPanele);
    EXPECT_TRUE(zapisano);
    EXPECT_EQ(scalar(QStringLiteral("select TYP_ADRESU from ADRESY_FIRMY where ID_ADRESY_FIRMY = ?"), {id}).toString(),
              QStringLiteral("S"));
    EXPECT_EQ(scalar(QStringLiteral("select RV_ZNACZNIK from ADRESY_FIRMY where ID_ADRESY_FIRMY = ?"), {id}).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select SYM_KRAJU from ADRESY_FIRMY where ID_ADRESY_FIRMY = ?"), {id}).toString(),
              QStringLiteral("PL"));
}

TEST_P(AddressCard, ANewAddressWithoutAKindIsRefused)
{
    struct Przypadek {
        int wariant;
        const char* rodzajPracownika;
    };
    for (const Przypadek& p : {Przypadek{15, ""}, Przypadek{14, ""}, Przypadek{50, "M"}, Przypadek{50, "K"}}) {
        qx::TypFormatkiAdresu = p.wariant;
        qx::RodzajAdresuPracownika = QLatin1String(p.rodzajPracownika);
        qx::RecordingPresenter boxes({qx::IDOK, qx::IDNO});
        bool otwarta = false;
        const QString id = dodaj(p.wariant, [&](TFAdres& f) {
            // An employee's correspondence tab asks for no tax office.
            EXPECT_EQ(f.pnUrzedy->isVisible(), QLatin1String(p.rodzajPracownika) != QStringLiteral("K"));
            f.wfcbSiedziba->setChecked(false);
            f.wfcbDzialalnosc->setChecked(false);
            f.wfcbKorespondencja->setChecked(false);
            f.UstawUrzad(1, 11);
            f.BOK->click();
            otwarta = f.isVisible();
        });
        EXPECT_TRUE(otwarta) << p.wariant;
        EXPECT_TRUE(id.isEmpty());
        ASSERT_FALSE(boxes.messages().isEmpty()) << p.wariant;
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Nie wybrano żadnego typu adresu."));
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ADRESY_PRACOWNIKA")).toInt(), 0);
}

TEST_P(AddressCard, TheChecksComeInOrderTaxOfficeThenEmail)
{
    qx::RecordingPresenter boxes({qx::IDOK, qx::IDOK, qx::IDNO});
    const QString id = dodaj(15, [&](TFAdres& f) {
        f.EMail->setText(QStringLiteral("zly@"));
        f.BOK->click();
        f.UstawUrzad(1, 11);
        f.BOK->click();
    });
    EXPECT_TRUE(id.isEmpty());
    ASSERT_GE(boxes.messages().size(), 2);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Wybierz urząd skarbowy"));
    EXPECT_EQ(boxes.messages()[1].text, QStringLiteral("Niepoprawny adres e-mail!"));
}

TEST_P(AddressCard, TheDocumentationLinkKeepsItsSignAndCopiesTheAddress)
{
    const qint64 siedziba = adresFirmy(QStringLiteral("S"), QStringLiteral("Zgierz"));
    exec(QStringLiteral("insert into RV_ADRES_BIURA (DATA_OD, SYM_KRAJU, MIASTO, ULICA, FAX, EMAIL) values "
                        "(?, 'PL', 'Biuro-Miasto', 'Biurowa', 'f1', 'biuro@x.pl')"),
         {QDate(2020, 1, 1)});
    const qint64 biuro = scalar(QStringLiteral("select max(ID) from RV_ADRES_BIURA")).toLongLong();
    qx::TypFormatkiAdresu = qx::WariantAdresuDokumentacji;

    struct Przypadek {
        int pozycja;
        int link;
        QString miasto;
        bool wlaczone;
    };
    const Przypadek przypadki[] = {
        {1, -int(siedziba), QStringLiteral("Zgierz"), false},
        {0, int(biuro), QStringLiteral("Biuro-Miasto"), false},
        {2, 0, QStringLiteral("Własne"), true},
    };
    for (const Przypadek& p : przypadki) {
        const QString id = dodaj(15, [&](TFAdres& f) {
            EXPECT_TRUE(f.rgAdresyDokumentacji.Box->isVisible());
            EXPECT_FALSE(f.pnUrzedy->isVisible());
            EXPECT_EQ(f.rgAdresyDokumentacji.ItemIndex(), 2);
            f.rgAdresyDokumentacji.SetItemIndex(p.pozycja);
            f.UstawLinkDokumentacji(p.link);
            if (p.link == 0)
                f.EMiasto->setText(QStringLiteral("Własne"));
            EXPECT_EQ(f.EMiasto->text(), p.miasto);
            EXPECT_EQ(f.EMiasto->isEnabled(), p.wlaczone);
            f.BOK->click();
        });
        ASSERT_FALSE(id.isEmpty()) << p.pozycja;
        EXPECT_EQ(scalar(QStringLiteral("select ID_URZEDU_SKARBOWEGO from ADRESY_FIRMY where ID_ADRESY_FIRMY = ?"),
                         {id.toLongLong()})
                      .toInt(),
                  p.link);
        EXPECT_EQ(scalar(QStringLiteral("select RV_ZNACZNIK from ADRESY_FIRMY where ID_ADRESY_FIRMY = ?"), {id.toLongLong()})
                      .toInt(),
                  p.pozycja);
        EXPECT_EQ(scalar(QStringLiteral("select TYP_ADRESU from ADRESY_FIRMY where ID_ADRESY_FIRMY = ?"), {id.toLongLong()})
                      .toString(),
                  QStringLiteral("R"));
        // Reopened: the kind follows the link's sign, and no picker opens.
        popraw(15, id.toLongLong(), [&](TFAdres& f) {
            EXPECT_EQ(f.rgAdresyDokumentacji.ItemIndex(), p.pozycja);
            EXPECT_EQ(f.EUlica->isEnabled(), p.wlaczone);
            EXPECT_EQ(f.EMiasto->text(), p.miasto);
            EXPECT_EQ(f.EUrzad->text(), QStringLiteral("[Wybierz]"));
        });
    }
}

TEST_P(AddressCard, MailGoesToTheOpenerAsAMailtoAddress)
{
    QList<QUrl> adresy;
    const auto poprzedni = qx::UstawOtwieraczAdresow([&](const QUrl& u) {
        adresy << u;
        return true;
    });
    dodaj(15, [&](TFAdres& f) {
        f.BMailClick();
        f.EMail->setText(QStringLiteral("jan.kowalski@firma.pl"));
        f.BMailClick();
    });
    qx::UstawOtwieraczAdresow(poprzedni);
    ASSERT_EQ(adresy.size(), 1);
    EXPECT_EQ(adresy[0].toString(), QStringLiteral("mailto:jan.kowalski@firma.pl"));
}

TEST_P(AddressCard, OfficeCaptionsShowTheCodeOrBrakKodu)
{
    exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU, KOD_US) values (13, 'US Zgierz', 'US', '1008')"));
    exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA, TYP_URZEDU) values (14, 'GUS Łódź', 'GUS')"));
    struct Przypadek {
        int eDeklaracje, rodzaj, urzad;
        QString podpis;
    };
    const Przypadek przypadki[] = {
        {1, 1, 11, QStringLiteral("US Łódź-Bałuty (brak kodu)")},
        {1, 1, 13, QStringLiteral("US Zgierz (1008)")},
        {0, 1, 13, QStringLiteral("US Zgierz")},
        {1, 2, 12, QStringLiteral("ZUS Łódź (brak kodu)")},
        {0, 2, 12, QStringLiteral("ZUS Łódź")},
        {1, 3, 14, QStringLiteral("GUS Łódź")},
    };
    for (const Przypadek& p : przypadki) {
        qx::OpcjeProgramu.UzywajEDeklaracji = p.eDeklaracje;
        dodaj(15, [&](TFAdres& f) {
            f.UstawUrzad(p.rodzaj, p.urzad);
            QLabel* opis = p.rodzaj == 1 ? f.EUrzad : p.rodzaj == 2 ? f.EZUS : f.EGUS;
            EXPECT_EQ(opis->text(), p.podpis) << p.eDeklaracje << " " << p.urzad;
            // An office that is not there changes nothing.
            f.UstawUrzad(p.rodzaj, 999);
            EXPECT_EQ(opis->text(), p.podpis);
        });
    }
    // Picked without e-declarations the ZUS branch shows its name alone;
    // reopened it shows its code or "brak kodu".
    qx::OpcjeProgramu.UzywajEDeklaracji = 0;
    const QString id = dodaj(15, [&](TFAdres& f) {
        f.wfcbDzialalnosc->setChecked(false);
        f.wfcbKorespondencja->setChecked(false);
        f.UstawUrzad(1, 11);
        f.UstawUrzad(2, 12);
        f.UstawUrzad(3, 14);
        f.BOK->click();
    });
    ASSERT_FALSE(id.isEmpty());
    popraw(15, id.toLongLong(), [&](TFAdres& f) {
        EXPECT_EQ(f.EUrzad->text(), QStringLiteral("US Łódź-Bałuty"));
        EXPECT_EQ(f.EZUS->text(), QStringLiteral("ZUS Łódź (brak kodu)"));
        EXPECT_EQ(f.EGUS->text(), QStringLiteral("GUS Łódź"));
    });
}

TEST_P(AddressCard, AStoredCountryCodeIsReadWithoutBlanks)
{
    exec(QStringLiteral("insert into kraje (sym_kraju, nazwa) values ('DE', 'Niemcy')"));
    const qint64 id = adresFirmy(QStringLiteral("K"), QStringLiteral("Berlin"));
    exec(QStringLiteral("update ADRESY_FIRMY set SYM_KRAJU = ' DE ' where ID_ADRESY_FIRMY = ?"), {id});
    popraw(15, id, [&](TFAdres& f) {
        EXPECT_EQ(f.SymKraju(), QStringLiteral("DE"));
        EXPECT_EQ(f.EKraj->text(), QStringLiteral("Niemcy"));
    });
}

// The card as it is painted: the data tab and the PKD tab of a place of
// activity (kept under QX_SCREENSHOT_DIR when it is set).
TEST_P(AddressCard, TheActivityAddressPaintsBothTabs)
{
    qx::OpcjeProgramu.UzywajEDeklaracji = 1;
    exec(QStringLiteral("insert into kraje (sym_kraju, nazwa) values ('PL', 'Polska')"));
    const qint64 id = adresFirmy(QStringLiteral("D"), QStringLiteral("Łódź"));
    exec(QStringLiteral("update ADRESY_FIRMY set RV_ID_ZUS = 12, POWIAT = 'Łódź', GMINA = 'Łódź', NR_DOMU = '12', "
                        "NR_LOKALU = '4', RV_SUBREGON = '47123456700012', RV_NAZWALOKALNA = 'Sklep nr 1', "
                        "RV_OPIS_NIETYPOWY = 'Pawilon przy rynku' where ID_ADRESY_FIRMY = ?"),
         {id});
    exec(QStringLiteral("insert into RV_PKD (IDAdresu, PKD, OpisPKD, Przewazajacy, DataOd) values (?, '47.11.Z', "
                        "'Sprzedaż detaliczna', 1, ?)"),
         {id, QDate(2023, 5, 1)});
    exec(QStringLiteral("insert into RV_PKD (IDAdresu, PKD, OpisPKD, Przewazajacy, DataOd) values (?, '56.10.A', "
                        "'Restauracje', 0, ?)"),
         {id, QDate(2023, 5, 1)});
    auto kolory = [](const QImage& obraz) {
        QSet<QRgb> k;
        for (int y = 0; y < obraz.height(); y += 3)
            for (int x = 0; x < obraz.width(); x += 3)
                k.insert(obraz.pixel(x, y));
        return k.size();
    };
    popraw(15, id, [&](TFAdres& f) {
        EXPECT_EQ(f.EUrzad->text(), QStringLiteral("US Łódź-Bałuty (brak kodu)"));
        EXPECT_EQ(f.EZUS->text(), QStringLiteral("ZUS Łódź (brak kodu)"));
        EXPECT_EQ(f.dbgPKD->DBGrid->Model()->rowCount(), 2);
        f.resize(760, 640);
        QApplication::processEvents();
        const QImage dane = f.grab().toImage();
        EXPECT_GT(kolory(dane), 40);
        f.PageControl->setCurrentIndex(1);
        QApplication::processEvents();
        const QImage pkd = f.grab().toImage();
        EXPECT_GT(kolory(pkd), 20);
        if (!qx::test::ScreenshotFolder().isEmpty()) {
            EXPECT_TRUE(qx::test::SaveScreenshot(dane, QStringLiteral("dictb-firm-address.png")));
            EXPECT_TRUE(qx::test::SaveScreenshot(pkd, QStringLiteral("dictb-firm-address-pkd.png")));
        }
    });
}

TEST_P(AddressCard, TypingSuggestsTypicalAddressesOnlyWithTheOptionOn)
{
    qx::TFAdresTypowyPopup* lista = qx::UtworzFAdresTypowyPopup();
    exec(QStringLiteral("insert into RV_ADRES_TYPOWY (SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, KOD_POCZTOWY, "
                        "POCZTA, IDUrzeduSkarbowego) values ('PL', 'łódzkie', 'zgierski', 'Zgierz', 'Zgierz', '95-100', "
                        "'Zgierz', 0)"));
    exec(QStringLiteral("insert into RV_ADRES_TYPOWY (SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, KOD_POCZTOWY, "
                        "POCZTA, IDUrzeduSkarbowego) values ('PL', 'łódzkie', 'łódzki', 'Łódź', 'Łódź', '90-001', "
                        "'Łódź', 11)"));
    for (int opcja : {0, 1}) {
        qx::OpcjeProgramu.PodpowiedzAdresu = opcja;
        qx::RecordingPresenter boxes({qx::IDYES});
        dodaj(15, [&](TFAdres& f) {
            f.UstawUrzad(1, 11);
            f.EWojewodztwo->setEditText(QString());
            f.EKodPocztowy->setText(QStringLiteral("9"));
            EXPECT_EQ(lista->isVisible(), opcja == 1);
            f.EKodPocztowy->setText(QStringLiteral("95"));
            if (opcja == 0) {
                EXPECT_TRUE(boxes.messages().isEmpty());
                return;
            }
            // One match: the question, answered Yes, fills the parts.
            ASSERT_EQ(boxes.messages().size(), 1);
            EXPECT_EQ(f.EMiasto->text(), QStringLiteral("Zgierz"));
            EXPECT_EQ(f.EPowiat->text(), QStringLiteral("zgierski"));
            EXPECT_EQ(f.EWojewodztwo->currentText(), QStringLiteral("łódzkie"));
            EXPECT_EQ(f.EKodPocztowy->text(), QStringLiteral("95-100"));
            EXPECT_FALSE(lista->isVisible());
            // Every part filled: the street is next. The entry has no tax
            // office, so the card has none now and the save asks for one.
            EXPECT_EQ(f.focusWidget(), f.EUlica);
            EXPECT_EQ(f.IdUrzedu(), 0);
            EXPECT_EQ(f.EUrzad->text(), QString());
            f.BOK->click();
            ASSERT_EQ(boxes.messages().size(), 2);
            EXPECT_EQ(boxes.messages()[1].text, QStringLiteral("Wybierz urząd skarbowy"));
        });
        // The card's close hides the list and clears its stop flag.
        EXPECT_FALSE(lista->isVisible());
        EXPECT_FALSE(lista->Zatrzymany);
    }
}

TEST_P(AddressCard, AnOwnersResidenceTakesHisZusBranch)
{
    qx::TypFormatkiAdresu = qx::WariantAdresuUdzialowca;
    qx::IdWlascicielaAdresu = 3;
    const QString id = dodaj(14, [&](TFAdres& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodawanie nowego adresu udziałowca"));
        EXPECT_EQ(f.wfcbSiedziba->text(), QStringLiteral("Adres zameldowania"));
        EXPECT_EQ(f.wfcbDzialalnosc->text(), QStringLiteral("Adres zamieszkania"));
        EXPECT_FALSE(f.PageControl->isTabVisible(1));
        EXPECT_TRUE(f.BZUS->isEnabled());
        EXPECT_EQ(f.EZUS->text(), QStringLiteral("[Wybierz]"));
        f.wfcbDzialalnosc->click();
        EXPECT_FALSE(f.BZUS->isEnabled());
        EXPECT_EQ(f.EZUS->text(), QStringLiteral("[Nie dotyczy]"));
        f.wfcbDzialalnosc->click();
        f.wfcbSiedziba->setChecked(false);
        f.UstawUrzad(1, 11);
        f.UstawUrzad(2, 12);
        f.BOK->click();
    });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_ADRES_UDZIALOWCA where ID_UDZIALOWCA = 3")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select ID_ZUS from RV_ADRES_UDZIALOWCA where TYP_ADRESU = 'M'")).toInt(), 12);
    EXPECT_EQ(scalar(QStringLiteral("select ID_ZUS from RV_ADRES_UDZIALOWCA where TYP_ADRESU = 'K'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select TYP_ADRESU from RV_ADRES_UDZIALOWCA where ID = ?"), {id.toLongLong()}).toString(),
              QStringLiteral("K"));
    // The owner card's co-worker mode names the co-worker in a new card.
    qx::TListaParametrow::Dodaj(QStringLiteral("NaglowekOkienka"), QStringLiteral("współpracownika"));
    dodaj(14, [&](TFAdres& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodawanie nowego adresu współpracownika"));
    });
    // Editing: the radio reads residence first, and the title the owner.
    popraw(14, scalar(QStringLiteral("select ID from RV_ADRES_UDZIALOWCA where TYP_ADRESU = 'M'")).toLongLong(),
           [&](TFAdres& f) {
               EXPECT_EQ(f.windowTitle(), QStringLiteral("Edycja adresu udziałowca"));
               EXPECT_EQ(f.gbRodzajAdresu.Pozycje[0]->text(), QStringLiteral("Adres zamieszkania"));
               EXPECT_EQ(f.gbRodzajAdresu.ItemIndex(), 0);
               EXPECT_EQ(f.EZUS->text(), QStringLiteral("ZUS Łódź (brak kodu)"));
               EXPECT_TRUE(f.pnUrzedy->isVisible());
           });
}

TEST_P(AddressCard, ThePickersOpenTheOfficeAndCountryLists)
{
    exec(QStringLiteral("insert into kraje (sym_kraju, nazwa) values ('DE', 'Niemcy')"));
    exec(QStringLiteral("insert into kraje (sym_kraju, nazwa) values ('PL', 'Polska')"));
    qx::OpcjeProgramu.UzywajEDeklaracji = 0;
    auto wybierz = [](int& wierszy) {
        QTimer::singleShot(0, [&wierszy] {
            auto* lista = Okno<qx::TFBrowser>();
            ASSERT_NE(lista, nullptr);
            QTest::qWait(300);
            wierszy = lista->DBGrid->Model() ? lista->DBGrid->Model()->rowCount() : -1;
            lista->BSelect->click();
        });
    };
    int urzedow = 0, krajow = 0;
    dodaj(15, [&](TFAdres& f) {
        wybierz(urzedow);
        f.BUrzadClick(2);
        EXPECT_EQ(f.EZUS->text(), QStringLiteral("ZUS Łódź"));
        EXPECT_EQ(f.IdZus(), 12);
        wybierz(krajow);
        f.BKrajClick();
        EXPECT_FALSE(f.SymKraju().isEmpty());
        EXPECT_EQ(f.EKraj->text(), f.SymKraju() == QStringLiteral("DE") ? QStringLiteral("Niemcy") : QStringLiteral("Polska"));
    });
    // "CoWybrac" kept the list to the ZUS branches.
    EXPECT_EQ(urzedow, 1);
    EXPECT_EQ(krajow, 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, AddressCard, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
