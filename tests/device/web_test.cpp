/*
 * Checks downloads and links against a local server, from the bare WebRequest up to the components
 * that show a downloaded picture. Bad answers are made to differ from good ones in a single
 * respect where possible, so that a failure points to one rule. The picture tests also require the
 * old picture to stay when a download is refused.
 */
#include "device/web.h"

#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "services/games/gp_android.h"
#include "services/promotion/ads_image.h"
#include "support/device_test.h"
#include "support/loopback_server.h"

namespace device {
namespace {

using namespace engine;
using namespace std::chrono_literals;

class WebTest : public DeviceTest {
 protected:
  // The unusual size of 6 by 2 lets a test recognise this picture by its dimensions.
  std::string Png() const {
    Bitmap({6, 2}).SavePng(folder.path / "picture.png");
    return folder.Bytes("picture.png");
  }
};

TEST_F(WebTest, OnlyAWholeTimelyAnswerOverHttpSucceeds) {
  // The file really exists, so the cases that point to it cannot fail merely because nothing is
  // there.
  folder.Put("secret", "hush");
  const std::string localFile = "file://" + (folder.path / "secret").string();
  // The limit below is 100 bytes, so the body of 101 is one too long. The redirects differ in
  // their target: /moved stays on HTTP and must work, while /escape leads to a local file and must
  // not.
  const LoopbackServer server({{"/fine", LoopbackServer::Reply("hello")},
                               {"/large", LoopbackServer::Reply(std::string(101, 'x'))},
                               {"/missing", LoopbackServer::Reply("sorry", "404 Not Found")},
                               {"/moved", LoopbackServer::Reply("", "302 Found\r\nLocation: /fine")},
                               {"/escape", LoopbackServer::Reply("", "302 Found\r\nLocation: " + localFile)}});
  const std::pair<std::string, std::string> cases[] = {
      {server.address + "/fine", "hello"},
      {server.address + "/moved", "hello"},
      {server.address + "/large", ""},
      {server.address + "/missing", ""},
      {server.address + "/escape", ""},
      {localFile, ""},
      {"", ""},
  };
  for (const auto& [address, body] : cases) {
    const WebRequest request(address, {.bytes = 100});
    while (!request.IsDone()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(request.Body(), body) << address;
    // An empty body in the table stands for an expected failure.
    EXPECT_EQ(request.Succeeded(), !body.empty()) << address;
  }

  // The server has no reply listed for this path, so the limit of 50 ms has to end the request.
  const WebRequest unanswered(server.address + "/silent", {.time = 50ms});
  while (!unanswered.IsDone()) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(unanswered.Succeeded());
}

TEST_F(WebTest, OnlyWebAddressesAreOpenedAsLinks) {
  OpenLink("file:///etc/passwd");
  OpenLink("https://example.com/games");
  // The web link must show up in the log; otherwise the missing file link below would prove
  // nothing.
  EXPECT_THAT(Logged(), testing::HasSubstr("Opening https://example.com/games"));
  EXPECT_THAT(Logged(), testing::Not(testing::HasSubstr("passwd")));
}

TEST_F(WebTest, OnlyAGoodDownloadReplacesAPlayersPicture) {
  // /large is a complete picture followed by spaces that take it past the default limit, and
  // /missing sends a good picture with an error status. Size and status alone must be enough to
  // refuse them.
  const LoopbackServer server({{"/good", LoopbackServer::Reply(Png())},
                               {"/large", LoopbackServer::Reply(Png() + std::string(WebLimits().bytes, ' '))},
                               {"/text", LoopbackServer::Reply("no picture")},
                               {"/missing", LoopbackServer::Reply(Png(), "404 Not Found")}});
  for (const std::string path : {"/good", "/large", "/text", "/missing"}) {
    Load("{Games: {components: {GPAndroid: {userImage: '" + server.address + path +
         "'}}}, Row: {children: {ImageMask: {children: {ImagePhoto: {image: {picture: icons/friend}}}}}}}");
    dravik::GPAndroid& games = *dravik::GPAndroid::instance;
    const RoutineHandle download = games.Start(games.GetUserImage({Scene::Find("Row")}, {}));
    while (download.IsRunning()) Frames(1);
    const Asset<Picture>& shown = Scene::FindFirst<Image>()->GetPicture();
    ASSERT_TRUE(shown) << path;
    // Both sides are truth values: the old icon must remain for the three bad paths and must be
    // gone for the good one.
    EXPECT_EQ(shown.Name() == "icons/friend", path != "/good") << path;
  }
}

TEST_F(WebTest, OnlyAGoodDownloadReplacesABannersPicture) {
  for (const bool isPicture : {true, false}) {
    // The path ends in .jpg while the good body is a PNG, so the picture has to be recognised by
    // its bytes.
    const LoopbackServer server({{"/ads/300600_online.jpg", LoopbackServer::Reply(isPicture ? Png() : "no picture")}});
    // The server is new on each pass, so its address must be set before the banner is loaded and
    // asks for its picture.
    Settings::Current().adImageAddress = server.address;
    Load("Banner: {components: {MeshRenderer: {material: {texture: icons/logo}}, AdsImage: {adsType: 1}}}");
    Frames(1);
    while (Scene::FindFirst<dravik::AdsImage>()->IsDownloading()) Frames(1);
    const auto texture = Scene::FindFirst<MeshRenderer>()->GetMaterial()->mainTexture;
    ASSERT_TRUE(texture);
    // With the bad body the texture must still exist but not measure 6 by 2, which means that the
    // logo has stayed.
    EXPECT_EQ(texture->Size() == PixelSize(6, 2), isPicture);
  }
}

}  // namespace
}  // namespace device
