/*
 * Builds the chat scene: one object with three behaviours, a canvas with the headers, the column
 * of boxes, the help panel and the terminal show, and a second canvas for the tip. The helpers
 * create widgets and store them in the fields of ChatController and ChatHeader, so those
 * behaviours have to exist first. ChatTips gets the scroll list's content, which is there only
 * after AddColumn has run. Presses are bound straight to the behaviours' methods.
 */
#include "scenes/chat/chat_scene.h"

#include "chat/chat_controller.h"
#include "chat/chat_header.h"
#include "chat/chat_tips.h"
#include "chat/terminal_show.h"
#include "core/effects/fades.h"
#include "hub/girl_profile_pic.h"
#include "hub/grid/tip.h"
#include "scenes/hub/hub_scene.h"
#include "scenes/hub/portrait.h"
#include "scenes/kit/kit.h"

namespace nivalune {
namespace {

constexpr float kWidth = 696;
constexpr float kHeaderY = -244;
constexpr float kTabsY = -392;
constexpr float kColumnTop = 424;
constexpr float kTipBounce = 30;

// An item that she holds or wears; a press explains it.
void AddItemLine(Parent panel, const char* name, float y, Ref<Image>& icon, Ref<Text>& text,
                 Action onClick) {
  // `icon` and `text` are fields of the header, set here to widgets that start without a picture
  // or words.
  auto& button = AddTapArea(panel, name, {20, y, 310, 56}, std::move(onClick));
  icon = AddPicture(button, "Icon", {30, 0, 56, 56, Align::kLeft}, {});
  text = AddLabel(button, "Text", {34, 0, 242, 50}, "", {.size = 27, .align = Align::kLeft});
}

void AddGirlHeader(Parent canvas, ChatHeader& header) {
  // Takes up the same part of the canvas as Vada's panel, so the two would overlap if shown
  // together; both start hidden.
  auto& panel = Hidden(AddPanel(canvas, "ProfileHeaderPanel",
                                {0, kHeaderY, kWidth, 220, Align::kTop}, "Ui/panelDark"));
  header.profileHeaderPanel = panel.object();
  header.girlPic = AddPortrait(panel, "GirlPic", {-238, 4, 160});
  auto& badge = AddPicture(panel, "Number", {-310, 76, 58}, "Hub/badge");
  header.numText = AddLabel(badge, "Text", {0, 3}, "", {.size = 26});
  header.girlNameHeading = AddPicture(panel, "GirlNameHeading", {20, 62, 310, 72}, {});
  AddItemLine(panel, "EquipmentButton", 2, header.roleIcon, header.roleText,
              Bind(header, &ChatHeader::EquipmentButtonPressed));
  AddItemLine(panel, "KHSButton", -54, header.KHSPic, header.khsText,
              Bind(header, &ChatHeader::KHSButtonPressed));

  // Hidden apart from the panel around it, so showing the header doesn't bring up the friend:
  // `friendCanvas` has to be shown as well.
  auto& button = Hidden(AddTapArea(panel, "FriendButton", {254, 4, 140, 176},
                                   Bind(header, &ChatHeader::GoToFriendChat)));
  header.friendCanvas = button.object();
  header.friendImage = AddPortrait(button, "FriendImage", {0, 32, 100});
  header.friendText = AddLabel(button, "FriendText", {0, -54, 140}, "", {.size = kSmallestText});
}

void AddVadaHeader(Parent canvas, ChatHeader& header) {
  Object& panel = Hidden(AddNode(canvas, "VadaPanel", {0, -276, kWidth, 280, Align::kTop}));
  header.vadaPanel = panel;
  Spins(AddPicture(panel, "Rays", {0, 26, 460}, "Ui/rays", {.color = kWhite.WithAlpha(0.2f)}), 4);
  AddPicture(panel, "Glow", {0, 26, 400}, "Ui/glow", {.color = kCream.WithAlpha(0.7f)});
  AddPicture(panel, "Vada", {0, 26, 230}, "Chat/Vada");
  header.vadaNameHeading = AddPicture(panel, "VadaNameHeading", {0, -108, 310}, "Names/Vada");
  // Disabled, so the heading doesn't fade until something enables this.
  header.vadaNameHeading->object().Add<FadeImage>().SetEnabled(false);
}

void AddHelpPanel(Parent canvas, ChatHeader& header) {
  auto& panel = Hidden(AddPanel(canvas, "ChatHelpPanel", {0, -510, 660, 320, Align::kTop}));
  PopsIn(panel);
  header.chatHelpPanel = panel.object();
  header.helpPicture = AddPicture(panel, "Item", {-236, -14, 136, 136}, {});
  header.helpHeading = AddLabel(panel, "HelpHeading", {0, 104, 440, 56}, "", {.color = kInk});
  header.helpDes = AddBody(panel, "HelpDes", {72, -28, 450, 190}, "", {.align = Align::kLeft});
  AddButton(panel, "HelpClose", {-52, -50, 76, 76, Align::kTopRight},
            {.icon = "Ui/close",
             .hue = Hue::kRed,
             .onClick = Bind(header, &ChatHeader::ChatHelpCloseButtonPressed),
             .round = true});
}

void AddColumn(Parent canvas, ChatController& chat) {
  chat.chatToggles = AddTabRow(canvas, "TogglePanel", {0, kTabsY, kWidth - 56, 76, Align::kTop},
                               {.labels = {"Me", "1", "2", "3", "4", "5", "6"},
                                .onSelect = Bind(chat, &ChatController::ToggleChatLevel)});
  // Hangs on the first tab, "Me". No field keeps it, so code that wants to show it has to look it
  // up under that tab.
  Hidden(AddPicture(*chat.chatToggles->toggles()[0], "SpecialMarker", {0, -4, 52}, "Ui/star"));

  // A negative height is taken off the canvas's own. The panel is 432 less high than the canvas
  // and centred at -208, so its top lies 424 below the canvas's top and its bottom 8 above the
  // canvas's bottom, whatever the screen's height.
  auto& panel = AddPanel(canvas, "Column", {0, (8 - kColumnTop) / 2, kWidth, -kColumnTop - 8},
                         "Ui/panelGlass");
  chat.chatTitle = AddLabel(panel, "ChatTitle", {0, -44, -60, 56, Align::kTop}, "");
  // The 78 at the top clears the title, which ends 44 + 28 = 72 below the panel's edge.
  chat.chatScrollRect = AddScrollList(panel, "ChatScroll", Inset(16, 78, 14, 20));
}

}  // namespace

void BuildChatScene(Object& scene) {
  Object& manager = scene.AddChild("ChatController");
  auto& chat = manager.Add<ChatController>();
  auto& header = manager.Add<ChatHeader>();
  auto& tips = manager.Add<ChatTips>();
  chat.header = header;
  chat.tips = tips;
  // Handed over as a function, so the controller can have boxes built without knowing their
  // widgets.
  chat.buildBox = BuildChatBox;

  auto& canvas = AddCanvas(scene, "ChatCanvas");
  // The background goes in before the other widgets, which are drawn over it.
  header.backgroundPanel = AddBackground(canvas, "BackgroundPanel", "Chat/dream");
  AddGirlHeader(canvas, header);
  AddVadaHeader(canvas, header);
  AddColumn(canvas, chat);
  AddHelpPanel(canvas, header);
  chat.tvPanel = AddTerminalShow(canvas.object());

  tips.contentPanel = chat.chatScrollRect->content;
  // The draw order belongs to a canvas, so the tip needs one of its own to lie as high as the
  // hub's tips.
  tips.tipText = AddTip(AddCanvas(scene, "OverlayCanvas", {.order = kHubTipOrder}), "TipText");
  tips.tipText->bounceHeight = kTipBounce;
  tips.tipText->bouncesUp = true;
  tips.tipText->text->style.minSize = 0;
}

}  // namespace nivalune
