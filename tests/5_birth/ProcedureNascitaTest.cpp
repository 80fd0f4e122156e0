// The birth-data windows' zone procedures on a window of real controls and
// data sources over a fixture database; the birth controls' one
// description, as a window's table takes it.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "5_birth/ProcedureNascita.h"
#include "5_birth/FinestraDatiNascita.h"
#include "3_shared/StatoAvvio.h"
#include "1_calc/Primitive.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/ModalDriver.h"
#include "4_geodb/frmFusiEstive.h"
#include "2_platform/ControlTable.h"
#include "2_platform/Controls.h"
#include "2_platform/DataSource.h"

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::ModalDriver;

namespace {

// A birth-data window of the shared controls (FinestraDatiNascita.h), its
// sources opened over the fixture database; its handlers are not wired, so
// that only the procedures move its sources.
class FinestraProva : public FinestraDatiNascita {
public:
    explicit FinestraProva(const std::string& db) {
        // Every control of the birth fields, each as described, on the
        // client area.
        ControlTable<FinestraProva> controlli;
        for (const DescrizioneNascita& d : descrizioniNascita())
            controlli.push_back(controlloNascita<FinestraProva>(d.name, nullptr, {}));
        buildControls(*this, controlli);
        StatusBar1 = new StatusBar(client(), "StatusBar1", 3);
        auto sorgente = [&](const char* nome, const char* tabella, const char* indice) {
            auto* d = new DataSource(this, nome);
            d->setDatabaseName(QString::fromStdString(db));
            d->setRecordSource(tabella);
            d->Refresh();
            d->Recordset().SetIndex(indice);
            return d;
        };
        Data1 = sorgente("Data1", "AllCity", "indCity");
        Data2 = sorgente("Data2", "Nazioni", "IndCoNazi");
        Data3 = sorgente("Data3", "Fusi", "iFusi");
        Data4 = sorgente("Data4", "Estive", "IndEstiTbEstive");
        Data5 = sorgente("Data5", "Nazioni", "IndCoNazi");
        tema = &avvio.TemaPrincipale;
        leggiOrdineDB = [] { return avvio.ImpostazioniIni.OrdineDB.str(); };
    }

    // The place and date as the grids and boxes would hold them.
    void scegli(const std::string& city, const std::string& g, const std::string& m, const std::string& a,
                const std::string& h = "12", const std::string& mi = "0") {
        Data1->Recordset().Seek("=", city);
        Data2->Recordset().Seek("=", Data1->Recordset().Fields("cCity").toInt());
        SegnalibroNazione = Data2->Recordset().Bookmark();
        Text1->setText("Mario Rossi");
        Text2->setText(city);
        Text19->setText(Data2->Recordset().Fields("Nazione").toText());
        Text3->setText(g);
        Text4->setText(m);
        Text5->setText(a);
        Text6->setText(h);
        Text7->setText(mi);
        posizionaFusiEstive(*this);
    }

    QString pannello2() { return StatusBar1->Panels(2).Text(); }
};

class Procedure : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        db.nazione(1, "Italia").nazione(2, "Francia");
        db.city(1, "Roma", -0.8333, 41.9, 5, 5).city(1, "SenzaFusi", 3, 45, 7, 5).city(1, "Unita", 5, 40, 20001, 20001);
        db.fuso(5, 1893, 11, 1, "-01", "00");
        db.estiva(5, 1980, 4, 6, 2, 0, 1, 0).estiva(5, 1980, 9, 28, 3, 0, 0, 0);
        db.zona(1, "CET", "Central European Standard Time", dateSerial(1899, 12, 30, 1, 0), "+");
        db.unita(20001, 0, 1, dateSerial(1900, 1, 1));
        db.close();
        avvio.PercorsoDB = QString::fromStdString(db.path());
        avvio.ImpostazioniIni.OrdineDB = "C";
        w = std::make_unique<FinestraProva>(db.path());
    }
    void TearDown() override {
        w.reset();
        resetStatoAvvio();
    }
    FixtureDb db;
    std::unique_ptr<FinestraProva> w;
};

}  // namespace

TEST_F(Procedure, ImportOfAPerNationCity) {
    FakeUi fake;
    w->StatusBar1->Panels(2).setText("vecchio");
    w->Label1->setVisible(true);
    w->Text22->setVisible(false);
    w->scegli("Roma", "15", "7", "1980", "14", "30");
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    const TipoTema& t = avvio.TemaPrincipale;
    EXPECT_EQ(t.City.trimmed(), "Roma");
    EXPECT_EQ(t.Stato.trimmed(), "Italia");
    EXPECT_EQ(t.Nome.trimmed(), "Mario Rossi");
    EXPECT_DOUBLE_EQ(t.Day, GiornoGiuliano(1980, 7, 15));
    EXPECT_DOUBLE_EQ(t.OraL, 14.5);
    EXPECT_DOUBLE_EQ(t.Fuso, -1);
    EXPECT_DOUBLE_EQ(t.Estiva, 1);
    EXPECT_EQ(w->pannello2(), "");
    EXPECT_FALSE(w->Label1->Visible());
    EXPECT_TRUE(w->Text22->Visible());
    EXPECT_TRUE(w->Text23->Visible());
    EXPECT_EQ(w->chkSolare->Tag(), "");
    EXPECT_TRUE(fake.calls().empty());
    EXPECT_EQ(fake.hourglassChanges(), 0);
}

TEST_F(Procedure, UnifiedCityShowsTheNoteAndTheLmtMark) {
    FakeUi fake;
    w->Text22->setVisible(true);
    w->StatusBar1->Panels(2).setText("vecchio");
    w->scegli("Unita", "15", "7", "1980");
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    EXPECT_DOUBLE_EQ(avvio.TemaPrincipale.Fuso, -1);
    EXPECT_DOUBLE_EQ(avvio.TemaPrincipale.Estiva, 0);
    EXPECT_TRUE(w->Label1->Visible());
    EXPECT_FALSE(w->Text22->Visible());
    EXPECT_FALSE(w->Text23->Visible());
    EXPECT_TRUE(w->pannello2().startsWith("Unita  -  Italia.  Ultimo dato in DB: 01/01/1900."));
    EXPECT_GE(fake.hourglassChanges(), 2);
    EXPECT_FALSE(fake.hourglass());

    // Before the history: local mean time, marked for MostraTema.
    w->scegli("Unita", "1", "7", "1890");
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    EXPECT_DOUBLE_EQ(avvio.TemaPrincipale.Fuso, 5);
    EXPECT_EQ(w->chkSolare->Tag(), "Ok");
    EXPECT_TRUE(w->pannello2().endsWith("LMT Impostata"));
}

TEST_F(Procedure, CityWithoutZoneRowsAsksForItsHistory) {
    FakeUi fake;
    fake.answerMessage(vbYes);
    // Yes opens the zone history of the city's code, modally.
    ModalDriver driver;
    driver.whenShown<frmFusiEstive>([](frmFusiEstive& h) {
        EXPECT_EQ(h.Caption(), "Selvane - Fuso di   Italia");
        EXPECT_EQ(avvio.ModoFusiEstive, -1);
        EXPECT_DOUBLE_EQ(avvio.CodiceFusi, 7);
        EXPECT_EQ(h.Label2->Caption(), "Fuso");
        h.Command2->click();
    });
    w->scegli("SenzaFusi", "15", "7", "1980");
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    EXPECT_EQ(driver.pending(), 0u);
    ASSERT_EQ(fake.messages().size(), 1u);
    const auto& m = fake.messages()[0];
    EXPECT_EQ(m.title, "Selvane - Aggiornamenti");
    EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_TRUE(m.text.startsWith("Non ci sono Fusi disponibili per la\r\nCity SenzaFusi di Italia\r\n"));
    EXPECT_DOUBLE_EQ(avvio.CodiceFusi, 7);
    EXPECT_EQ(avvio.ModoFusiEstive, 0);
    EXPECT_DOUBLE_EQ(avvio.TemaPrincipale.Fuso, 3);  // local mean time
    EXPECT_EQ(w->chkSolare->Tag(), "Ok");

    // No: nothing handed over.
    avvio.CodiceFusi = 0;
    fake.answerMessage(vbNo);
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    EXPECT_DOUBLE_EQ(avvio.CodiceFusi, 0);
    EXPECT_DOUBLE_EQ(avvio.TemaPrincipale.Fuso, 3);
}

TEST_F(Procedure, NationGridOutOfStepWithTheCity) {
    FakeUi fake;
    w->scegli("Roma", "15", "7", "1980");
    // The nation grid moved to another nation: the bookmark puts it back.
    w->Data2->Recordset().Seek("=", 2);
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    EXPECT_EQ(avvio.TemaPrincipale.cNaz, 1);
    EXPECT_EQ(w->Data2->Recordset().Fields("cNaz").toInt(), 1);
    EXPECT_EQ(avvio.TemaPrincipale.Stato.trimmed(), "Francia");  // Stato is not rewritten
    EXPECT_TRUE(fake.calls().empty());

    // Without a usable bookmark: the mismatch message of the ordering.
    w->Data2->Recordset().Seek("=", 2);
    w->SegnalibroNazione.clear();
    fake.answerMessage(vbOK);
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    EXPECT_EQ(avvio.TemaPrincipale.cNaz, 2);
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].title, "Selvane - Errori");
    EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(fake.messages()[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(fake.messages()[0].text.startsWith("Errore Importa City "));

    // The Vek copy's message names its procedure and the natal chart.
    TipoTema natale;
    natale.City = "Napoli";
    w->copia = CopiaNascita::Vek;
    w->temaNatale = &natale;
    w->leggiOrdineDB = [] { return std::string("N"); };
    fake.clearCalls();
    fake.answerMessage(vbOK);
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].title, "Selvane - Errori  [frmInDatiVek.CaricaTemaDaDB]");
    EXPECT_TRUE(fake.messages()[0].text.contains("Tema.City = Napoli"));
    EXPECT_TRUE(fake.messages()[0].text.contains("TemaX.cNaz = 2 <> Data1.Recordset!cCity = 1"));

    // Any other ordering: nothing shown.
    w->leggiOrdineDB = [] { return std::string(" "); };
    fake.clearCalls();
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    EXPECT_TRUE(fake.calls().empty());
}

TEST_F(Procedure, BadYearLeavesTheRecordAndTheWindow) {
    FakeUi fake;
    w->scegli("Roma", "15", "7", "1980");
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    const TipoTema prima = avvio.TemaPrincipale;
    w->Label1->setVisible(true);
    w->Text5->setText("abc");
    EXPECT_FALSE(posizionaFusiEstive(*w));
    EXPECT_FALSE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    EXPECT_EQ(avvio.TemaPrincipale.Day, prima.Day);
    EXPECT_EQ(avvio.TemaPrincipale.Fuso, prima.Fuso);
    EXPECT_TRUE(w->pannello2().contains("tema non aggiornato"));
    EXPECT_TRUE(w->Label1->Visible());
    EXPECT_TRUE(fake.calls().empty());
}

TEST_F(Procedure, AggiornaDataOraOnlyWhenTheBoxesNameTheRows) {
    FakeUi fake;
    w->scegli("Roma", "15", "7", "1980");
    ASSERT_TRUE(CaricaTemaDaDB(*w, avvio.TemaPrincipale));
    w->StatusBar1->Panels(2).setText("vecchio");
    w->Text4->setText("1");
    posizionaFusiEstive(*w);
    w->Text19->setText("  Italia ");  // blanks around do not count
    EXPECT_TRUE(AggiornaDataOra(*w));
    // The record shown again: the nation box as the record holds it.
    EXPECT_EQ(w->Text19->Text().trimmed(), "Italia");
    EXPECT_FALSE(w->Text19->Text().startsWith(' '));
    EXPECT_DOUBLE_EQ(avvio.TemaPrincipale.Day, GiornoGiuliano(1980, 1, 15));
    EXPECT_DOUBLE_EQ(avvio.TemaPrincipale.Estiva, 0);
    EXPECT_TRUE(w->pannello2().startsWith("Estive di  ITALIA non disponibili"));

    // A city box that names another city, or a different letter case: nothing.
    w->Text4->setText("7");
    w->Text2->setText("Milano");
    EXPECT_FALSE(AggiornaDataOra(*w));
    w->Text2->setText("roma");
    EXPECT_FALSE(AggiornaDataOra(*w));
    EXPECT_DOUBLE_EQ(avvio.TemaPrincipale.Day, GiornoGiuliano(1980, 1, 15));
    EXPECT_EQ(w->Text4->Text(), "7");
}

// A window's table takes each birth control from its one description: the
// window gives a caption or properties only where the description leaves
// them to it, and a second description of either, or a control the birth
// fields lack, stops the table at once.
TEST(ControlliNascita, AWindowGivesOnlyWhatTheDescriptionLeavesToIt) {
    const ControlEntry<FinestraProva> proprio =
        controlloNascita<FinestraProva>("Label7", "Frame1", {120, 720, 1500, 220}, "Nazione",
                                        ControlProps{.tip = "proprio"});
    EXPECT_EQ(proprio.caption, "Nazione");
    EXPECT_STREQ(proprio.props.tip, "proprio");
    EXPECT_STREQ(proprio.container, "Frame1");
    EXPECT_DOUBLE_EQ(proprio.rect.top, 720);

    const ControlEntry<FinestraProva> descritto = controlloNascita<FinestraProva>("Text9", "Frame3", {});
    EXPECT_EQ(descritto.props.maxLength, 3);

    struct Caso {
        const char* nome;
        QString caption;
        std::optional<ControlProps> props;
    };
    for (const Caso& c : {Caso{"Label2", "Nome", std::nullopt}, Caso{"Text22", "", ControlProps{.maxLength = 3}},
                          Caso{"Label8", "", std::nullopt}}) {
        SCOPED_TRACE(c.nome);
        EXPECT_THROW(controlloNascita<FinestraProva>(c.nome, nullptr, {}, c.caption, c.props), std::logic_error);
    }
}
