// SPDX-License-Identifier: GPL-3.0-or-later
// The list window and an edit form as the user sees them: every row of a
// small table reaches the grid's cells, the form shows the record, and the
// rendered pictures carry text (a window painted blank fails). With
// QX_SCREENSHOT_DIR set the pictures are kept there.
#include "core/data/command.h"
#include "core/messages/recording_presenter.h"
#include "core/settings/user_files.h"
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "rights_fixture.h"
#include "support/screenshots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

// A classification's list and form, on a table of the test's own with the
// form's fields.
constexpr int TypKlasyfikacji = 10;

const char* const Nazwy[] = {"Usługi księgowe", "Materiały biurowe", "Paliwo", "Czynsz za lokal",
                             "Energia elektryczna", "Telefon i internet", "Szkolenia",
                             "Naprawy i konserwacja", "Ubezpieczenia", "Opłaty bankowe",
                             "Delegacje krajowe", "Reklama", "Oprogramowanie", "Żółć i ćma"};

// Pictures of a plain window fill with few colours; text brings anti-aliased
// shades.
int kolorow(const QImage& img)
{
    QSet<QRgb> kolory;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            kolory.insert(img.pixel(x, y));
    return int(kolory.size());
}

void zachowaj(const QImage& img, const char* nazwa)
{
    EXPECT_TRUE(SavedIfAsked(img, QLatin1String(nazwa)));
}

class FKlasyfikacja final : public TFFormatkaEdit {
public:
    FKlasyfikacja()
    {
        setObjectName(QStringLiteral("FKlasyfikacja"));
        LName->setText(QStringLiteral("Klasyfikacja kosztu"));
        auto* l = new QFormLayout(Klient);
        nazwa = new QLineEdit(Klient);
        kod = new QLineEdit(Klient);
        stawka = new TPBNumEdit(Klient);
        aktywna = new QCheckBox(QStringLiteral("Aktywna"), Klient);
        rodzaj = new QComboBox(Klient);
        rodzaj->addItems({QStringLiteral("koszt"), QStringLiteral("przychód"), QStringLiteral("inne")});
        od = new QDateEdit(Klient);
        od->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        l->addRow(QStringLiteral("Nazwa"), nazwa);
        l->addRow(QStringLiteral("Kod"), kod);
        l->addRow(QStringLiteral("Stawka %"), stawka);
        l->addRow(QStringLiteral("Rodzaj"), rodzaj);
        l->addRow(QStringLiteral("Obowiązuje od"), od);
        l->addRow(QString(), aktywna);
        DodajPole(QStringLiteral("nazwa"), u'a', nazwa);
        DodajPole(QStringLiteral("kod"), u'a', kod);
        DodajPole(QStringLiteral("stawka"), u'f', stawka);
        DodajPole(QStringLiteral("aktywna"), u'b', aktywna);
        DodajPole(QStringLiteral("rodzaj"), u'l', rodzaj);
        DodajPole(QStringLiteral("od"), u'd', od);
        UpdateCommand = QStringLiteral("update qxt_klasyfikacje set nazwa = :nazwa where id = :id");
    }
    QLineEdit *nazwa, *kod;
    TPBNumEdit* stawka;
    QCheckBox* aktywna;
    QComboBox* rodzaj;
    QDateEdit* od;
    std::function<void()> poPokazaniu;

protected:
    void PrepareForm(bool) override
    {
        WczytajPola(Rekord);
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
    }
    void ApplyChanges(TCommand& p) override
    {
        ZapiszPola(p);
        p.ParamByName(QStringLiteral("id")).Value = PobierzIdObiektu();
    }
    void showEvent(QShowEvent* e) override
    {
        TFFormatkaEdit::showEvent(e);
        if (poPokazaniu)
            QTimer::singleShot(50, this, [this] { poPokazaniu(); });
    }
};

class Screens : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        exec(QStringLiteral("create table qxt_klasyfikacje (id integer primary key, nazwa varchar(100), kod varchar(8), "
                            "stawka numeric(5,2), aktywna integer, rodzaj integer, od date)"));
        int id = 1;
        for (const char* n : Nazwy) {
            exec(QStringLiteral("insert into qxt_klasyfikacje (id, nazwa, kod, stawka, aktywna, rodzaj, od) values (?, ?, ?, ?, ?, ?, ?)"),
                 {id, QString::fromUtf8(n), QStringLiteral("K%1").arg(id, 3, 10, QLatin1Char('0')),
                  QString::number(id % 3 == 0 ? 8 : 23) + QStringLiteral(".00"), id % 4 ? 1 : 0,
                  id % 3 + 1, QStringLiteral("2026-%1-01").arg(id % 12 + 1, 2, 10, QLatin1Char('0'))});
            ++id;
        }
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }
    QTemporaryDir folder;
};

TEST_P(Screens, ListWindowShowsEveryRowOfTheTable)
{
    TFBrowser b;
    b.setWindowTitle(QStringLiteral("Klasyfikacja kosztów"));
    b.LBig->setText(QStringLiteral("Klasyfikacja kosztów"));
    b.UstawTypObiektu(TypKlasyfikacji);
    b.BrowseDataSet.SqlSource =
        QStringLiteral("select id, nazwa, kod, stawka, od from qxt_klasyfikacje");
    b.BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    b.resize(860, 520);
    b.OtworzJakoOkno(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    QTest::qWait(300);   // the grid starts after the window shows

    auto* m = b.DBGrid->model();
    ASSERT_EQ(m->rowCount(), int(std::size(Nazwy)));
    QStringList kolejno;
    for (int r = 0; r < m->rowCount(); ++r)
        kolejno << m->index(r, 1).data().toString();
    QStringList oczekiwane;
    for (const char* n : Nazwy)
        oczekiwane << QString::fromUtf8(n);
    std::sort(oczekiwane.begin(), oczekiwane.end(),
              [](const QString& a, const QString& c) { return QString::localeAwareCompare(a, c) < 0; });
    EXPECT_EQ(QSet<QString>(kolejno.begin(), kolejno.end()),
              QSet<QString>(oczekiwane.begin(), oczekiwane.end()));

    const QImage img = b.grab().toImage();
    EXPECT_GT(kolorow(img), 40);
    zachowaj(img, "list_window.png");
}

TEST_P(Screens, EditFormShowsTheRecordInEveryBinding)
{
    RecordingPresenter boxes;
    FKlasyfikacja f;
    f.ZwolnijPoUzyciu = false;
    f.resize(560, 380);
    QImage img;
    f.poPokazaniu = [&] {
        EXPECT_EQ(f.nazwa->text(), QStringLiteral("Paliwo"));
        EXPECT_EQ(f.kod->text(), QStringLiteral("K003"));
        EXPECT_DOUBLE_EQ(f.stawka->Value(), 8.0);
        EXPECT_TRUE(f.aktywna->isChecked());
        EXPECT_EQ(f.rodzaj->currentIndex(), 0);
        EXPECT_EQ(f.od->date(), QDate(2026, 4, 1));
        img = f.grab().toImage();
        QTest::keyClick(f.nazwa, Qt::Key_Escape);
    };
    auto& c = dm->EditConnection.Physical();
    c.begin();
    c.lockRow(QStringLiteral("qxt_klasyfikacje"), QStringLiteral("id"), 3, 5);
    dm->ActiveRecord.Connection = &dm->EditConnection;
    dm->ActiveRecord.CommandText = QStringLiteral("select * from qxt_klasyfikacje where id = 3");
    dm->ActiveRecord.Open();
    int kontekst = 0, nawigacja = 0;
    EXPECT_EQ(f.Execute(TrybEdycji, &dm->ActiveRecord, &dm->EditCommand, false, kontekst, nawigacja),
              QString());
    c.rollback();
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(kolorow(img), 40);
    zachowaj(img, "edit_form.png");
}

INSTANTIATE_TEST_SUITE_P(Engines, Screens, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
