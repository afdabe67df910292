// Support-model files against small fixture catalogues (tests/section/fixtures/models).
#include <cmath>
#include <numbers>

#include "platform/Errors.h"
#include "section/SecGeom.h"
#include "section/SecModel.h"
#include "SectionFixture.h"

namespace {

using platform::FileError;
using platform::FileErrorKind;

class SecModelTest : public SectionTest {
 protected:
  void SetUp() override {
    SectionTest::SetUp();
    platform::SetWorkDir(QUVANE_FIXTURE_DIR "/models");
  }
  // Runs f, which must throw a FileError of the kind, leaving the records as
  // they were.
  template <class F>
  void ExpectFileErrorKeepsSection(F f, FileErrorKind kind) {
    const TSecParaImage sec = SecParaImage(gSecPara);
    const THoleParaImage hls = HoleParaImage(gHolePara);
    try {
      f();
      ADD_FAILURE() << "no file error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.kind(), kind) << e.userMessage();
    }
    EXPECT_EQ(SecParaImage(gSecPara), sec);
    EXPECT_EQ(HoleParaImage(gHolePara), hls);
  }
};

}  // namespace

TEST_F(SecModelTest, NamesAreListedCutToSevenBytes) {
  auto names = ReadModelNames(skSMC_B);
  ASSERT_TRUE(names);
  // The blank line between models is skipped; the blank line after the last
  // model gives one empty entry.
  EXPECT_EQ(*names, (std::vector<std::string>{"M1", "M2", "M3", "ABCDEFG", ""}));
  EXPECT_EQ(gSecPara.SupKind, 0);  // listing changes nothing
}

TEST_F(SecModelTest, ChoosingAKindLoadsTheThirdModel) {
  auto chosen = ChooseSupKind(skSMC_B);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->Selected, 2);
  EXPECT_EQ(gSecPara.SupKind, skSMC_B);
  EXPECT_EQ(gSecPara.ModelName(), "M3");
  EXPECT_EQ(gSecPara.H1, 3200);
  EXPECT_EQ(gSecPara.B1, 3200);
  EXPECT_EQ(gSecPara.R1, 1600);  // computed
  EXPECT_EQ(gHaunchY, 1600);      // the wall height
}

TEST_F(SecModelTest, FewerThanThreeModelsSelectTheLast) {
  auto chosen = ChooseSupKind(skTV_B);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->Selected, 1);
  EXPECT_EQ(gSecPara.ModelName(), "V2");
  EXPECT_NEAR(gSecPara.Af1, 8 * std::numbers::pi / 180, 1e-15);
  EXPECT_EQ(gHaunchY, 1400);  // half the centre height
}

TEST_F(SecModelTest, HeaderWordEqualToAModelName) {
  ASSERT_TRUE(ChooseSupKind(skSMC_B));
  // "M2" stands in the header too; the values are read after that word.
  ASSERT_TRUE(LoadModel("M2"));
  EXPECT_EQ(gSecPara.H1, 3300);
  EXPECT_EQ(gSecPara.B1, 3100);
}

TEST_F(SecModelTest, CutNameIsNotFoundAndNothingChanges) {
  ASSERT_TRUE(ChooseSupKind(skSMC_B));
  const TSecParaImage before = SecParaImage(gSecPara);
  dialogs.expect("未找到断面模型：ABCDEFG（SMC_B.mdl）");
  EXPECT_FALSE(LoadModel("ABCDEFG"));
  EXPECT_EQ(SecParaImage(gSecPara), before);
  // A typed name that GBK cannot hold is in no model file.
  dialogs.expect("未找到断面模型：M\u00e9\u20ac\U0001F600（SMC_B.mdl）");
  EXPECT_FALSE(LoadModel("M\u00e9\u20ac\U0001F600"));
  EXPECT_EQ(SecParaImage(gSecPara), before);
}

TEST_F(SecModelTest, BadNumbersStopTheLoadAndKeepTheSection) {
  gSecPara.SupKind = skSMC_U;
  ASSERT_TRUE(LoadModel("U1-3"));
  EXPECT_EQ(gSecPara.UIInt(), 29);
  EXPECT_EQ(gSecPara.UISec, 3);
  // An integer field written with a decimal point: the steel number, Bk.
  ExpectFileErrorKeepsSection([] { LoadModel("U2-3"); }, FileErrorKind::InvalidInput);
  ExpectFileErrorKeepsSection([] { LoadModel("U3-4"); }, FileErrorKind::InvalidInput);

  gSecPara.SupKind = skTV_A;
  ASSERT_TRUE(LoadModel("T1"));
  ExpectFileErrorKeepsSection([] { LoadModel("T2"); }, FileErrorKind::InvalidInput);  // "abc"
  ExpectFileErrorKeepsSection([] { LoadModel("T3"); }, FileErrorKind::ReadFailed);    // line ends early
}

TEST_F(SecModelTest, MissingFileAndMissingDataWord) {
  ASSERT_TRUE(ChooseSupKind(skSMC_B));
  ExpectFileErrorKeepsSection([] { ChooseSupKind(skC3_B); }, FileErrorKind::NotFound);
  ExpectFileErrorKeepsSection([] { ReadModelNames(skC3_B); }, FileErrorKind::NotFound);

  const TSecParaImage before = SecParaImage(gSecPara);
  dialogs.expect("未找到数据文件：ARC_B.mdl");
  EXPECT_FALSE(ChooseSupKind(skARC_B));
  EXPECT_EQ(SecParaImage(gSecPara), before);

  dialogs.expect("数据文件中没有断面模型：TF_I.mdl");
  EXPECT_FALSE(ChooseSupKind(skTF_I));
  EXPECT_EQ(SecParaImage(gSecPara), before);
}

TEST_F(SecModelTest, KindIsCommittedOnlyWithItsModel) {
  ASSERT_TRUE(ChooseSupKind(skSMC_B));
  const TSecParaImage before = SecParaImage(gSecPara);
  // SMC_U's third model has a bad Bk: the kind stays semicircular bare.
  ExpectFileErrorKeepsSection([] { ChooseSupKind(skSMC_U); }, FileErrorKind::InvalidInput);
  EXPECT_EQ(gSecPara.SupKind, skSMC_B);
  EXPECT_EQ(SecParaImage(gSecPara), before);
}

TEST_F(SecModelTest, Af1IsConvertedOnlyWhenTheLineHoldsIt) {
  gSecPara.Af1 = 0.5;
  gSecPara.SupKind = skSMC_B;
  ASSERT_TRUE(LoadModel("M1"));
  ASSERT_TRUE(LoadModel("M1"));
  EXPECT_EQ(gSecPara.Af1, 0.5);
}

TEST_F(SecModelTest, LoadingSetsConcreteCentreLineAndHaunch) {
  gSecPara.SupKind = skC3_A;
  gSecPara.Conc = false;
  gCenterX = 350;
  ASSERT_TRUE(LoadModel("C2"));
  EXPECT_TRUE(gSecPara.Conc);
  EXPECT_EQ(gCenterX, 0);
  EXPECT_EQ(gHaunchY, 1600);
  EXPECT_EQ(gSecPara.Bk, 0);
  EXPECT_EQ(gSecPara.GroZ, 100);

  // A bare kind leaves the concrete filling as it was.
  gSecPara.Conc = false;
  gSecPara.SupKind = skSMC_B;
  ASSERT_TRUE(LoadModel("M1"));
  EXPECT_FALSE(gSecPara.Conc);
}

TEST_F(SecModelTest, ModelRowsAndChoiceLists) {
  EXPECT_EQ(ModelFields(skSMC_B).size(), 2u);
  EXPECT_EQ(ModelFields(skTS_I).size(), 13u);
  EXPECT_EQ(ModelFields(skTV_A).size(), 13u);
  EXPECT_EQ(ModelFields(skTV_A)[10], mfUIReal);
  EXPECT_EQ(ModelFields(skTV_C).size(), 0u);
  EXPECT_EQ(ModelFileName(skC3_A), "C3_A.mdl");
  EXPECT_EQ(BkItems(skARC_A), (std::vector<std::string>{"局部绘", "完整绘", "不绘"}));
  EXPECT_EQ(BkItems(skTV_A).size(), 0u);
  EXPECT_EQ(UIItems(skTS_I)[0], " 9工, 18U");
  EXPECT_EQ(UIItems(skTF_I)[2], "12工");
  EXPECT_EQ(KindPictureFile(skARC_A), "ARC_A0.bmp");
  EXPECT_EQ(KindPictureFile(skTF_I), "TF_0I.bmp");
  EXPECT_EQ(KindPictureFile(skTV_C), "");
  EXPECT_EQ(BoltPictureFile(skARC_A, 2), "Arc_A2.bmp");
  EXPECT_EQ(BoltPictureFile(skSMC_B, 0), "");
  EXPECT_EQ(BeamPictureFile(5), "TF_I.bmp");
  EXPECT_EQ(BeamPictureFile(4.9), "TF_0I.bmp");
}

TEST_F(SecModelTest, BkComesFromTheModelLine) {
  gSecPara.Bk = 3;
  ASSERT_TRUE(ChooseSupKind(skC3_A));  // third model C3 has Bk 2
  EXPECT_EQ(gSecPara.Bk, 2);
  gSecPara.Bk = 3;
  ASSERT_TRUE(ChooseSupKind(skTV_B));  // no Bk: unchanged
  EXPECT_EQ(gSecPara.Bk, 3);
}
