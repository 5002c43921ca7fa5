// SPDX-License-Identifier: GPL-3.0-or-later
// The whole type table through the dispatcher's entry points: every type
// opens what its subsystem registered or says the function is not
// available yet; an unknown number never fails.
#include "core/messages/recording_presenter.h"
#include "core/session/object_registry.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_list.h"
#include "framework/dispatch/help_topics.h"
#include "framework/dispatch/object_types.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/record_edit.h"
#include "framework/object_type_registry.h"
#include <QCoreApplication>
#include <QList>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Opens every row of the type table through the dispatcher twice over: first with nothing
// registered but the dispatch runners, then with a stub form and a stub list window wherever the
// row names a class. WalkForm notes the type number its factory captured and cancels at once,
// while Lista hands its number back through TypObiektuOkna, so a factory called for the wrong type
// shows up. A RecordingPresenter kept alive during the calls collects the messages that replace a
// missing window.
class WalkForm final : public QObject, public RecordEdit {
public:
    // Outlives the forms themselves, so a test can count what was built after the forms have been
    // released; it has to be cleared before counting again.
    static inline QList<int> utworzone;
    explicit WalkForm(int typ) { utworzone << typ; }

protected:
    void PrepareForm(bool) override {}
    void ApplyChanges(TCommand&) override {}
    int PokazModalnie() override { return mrCancel; }
    int numerFormatki() const override { return 1; }
    void ustawNumerFormatki(int) override {}
    // The tests run no event loop of their own, so a released form stays alive until a test or
    // TearDown sends the DeferredDelete events.
    void Zwolnij() override { deleteLater(); }
};

class Lista final : public QObject, public OknoListy {
public:
    explicit Lista(int typ) : typ_(typ) {}
    int TypObiektuOkna() const override { return typ_; }
    int IdKontekstuOkna() const override { return 0; }
    int IndeksObrazkaOkna() const override { return 0; }
    void UstawIdentyfikacje(int, int) override {}
    void OdswiezTeraz() override {}
    void OznaczDoOdswiezenia() override {}
    void OtworzJakoOkno(const QStringList*) override {}
    void PoOtwarciu() override {}
    void ZaznaczRekordy(const QStringList&, bool) override {}
    void UstawTytulWyboru() override {}
    QString PokazDoWyboru(const QString&, TCommand*, bool, QStringList*) override { return {}; }
    void PokazOkno() override {}

private:
    int typ_;
};

class DispatchWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ObjectTypeRegistry::instance().clear();
        registerDispatchRunners(ObjectTypeRegistry::instance());
        WalkForm::utworzone.clear();
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
    }
    static QList<int> numery()
    {
        QList<int> n;
        for (const WierszTypuObiektu& w : TabelaTypowObiektow())
            n << w.Typ;
        return n;
    }
    QString formatka(int typ)
    {
        int kontekst = -1;
        int nawigacja = 0;
        return OtworzFormatkeObiektu(nullptr, typ, TrybDodawania, nullptr, false, kontekst, nawigacja);
    }
};

TEST_F(DispatchWalk, NothingBuiltYetSaysSoForEveryType)
{
    // The added numbers are in no row of the table, so they show that an unknown type gives the
    // same message as a known one without a factory.
    for (int typ : numery() + QList<int>{0, 13, 60, 141, 999, -1}) {
        SCOPED_TRACE(typ);
        RecordingPresenter komunikaty;
        EXPECT_TRUE(formatka(typ).isEmpty());
        EXPECT_EQ(UtworzBrowserObiektu(nullptr, typ), nullptr);
        // One message for the form, then one for the list window. The assertion stops the test
        // here because the next two lines index into the list.
        ASSERT_EQ(komunikaty.messages().size(), 2);
        EXPECT_EQ(komunikaty.messages()[0].text, KomunikatBrakuFunkcji(typ));
        EXPECT_EQ(komunikaty.messages()[1].text, KomunikatBrakuFunkcji(typ));
        // The rest of what a type is known by answers without a window.
        EXPECT_EQ(ZnajdzBInfo(typ, false) != nullptr, ZnajdzTypObiektu(typ) && *ZnajdzTypObiektu(typ)->Tabela);
        // A firm without records this year opens the book's help at its start.
        EXPECT_EQ(TematPomocyBrowsera(typ).isEmpty(), typ == 8);
    }
    EXPECT_TRUE(WalkForm::utworzone.isEmpty());
}

TEST_F(DispatchWalk, EveryClassOfTheTableOpensWhatItsSubsystemRegistered)
{
    auto& r = ObjectTypeRegistry::instance();
    for (const WierszTypuObiektu& w : TabelaTypowObiektow()) {
        // Copied into a local because the factories below capture it by value and are called after
        // this loop has ended.
        const int typ = w.Typ;
        if (*w.Formatka)
            r.registerEditForm(typ, [typ](QObject*) { return new WalkForm(typ); });
        if (*w.Browser)
            r.registerListWindow(typ, [typ](QObject*) { return new Lista(typ); });
    }
    for (const WierszTypuObiektu& w : TabelaTypowObiektow()) {
        SCOPED_TRACE(w.Typ);
        RecordingPresenter komunikaty;
        WalkForm::utworzone.clear();
        EXPECT_TRUE(formatka(w.Typ).isEmpty());
        if (*w.Formatka) {
            ASSERT_EQ(WalkForm::utworzone.size(), 1);
            EXPECT_EQ(WalkForm::utworzone[0], w.Typ);
        }
        OknoListy* okno = UtworzBrowserObiektu(nullptr, w.Typ);
        EXPECT_EQ(okno != nullptr, *w.Browser != '\0');
        if (okno) {
            EXPECT_EQ(okno->TypObiektuOkna(), w.Typ);
            // The window was created without a parent, so the test deletes it. The cross-cast
            // reaches QObject, the other base of Lista.
            delete dynamic_cast<QObject*>(okno);
        }
        // An empty class name costs one message: type 89 has a list class but no form class, so 1
        // + 0 = 1, and a row with both expects none.
        const int brakow = (*w.Formatka ? 0 : 1) + (*w.Browser ? 0 : 1);
        ASSERT_EQ(komunikaty.messages().size(), brakow);
        for (const auto& m : komunikaty.messages())
            EXPECT_EQ(m.text, KomunikatBrakuFunkcji(w.Typ));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace qx
