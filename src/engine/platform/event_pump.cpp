/*
 * Empties SDL's event queue on each call of Pump and passes every event to Handle. Keys, pointer
 * moves, touches and the wheel are translated and pushed to the input, with positions turned into
 * the game's screen space by the window first. Quitting and pausing only set flags, which the main
 * loop reads after Pump. Where asked, the left mouse button also acts as a finger, beside its own
 * events.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include <span>

#include "engine/platform/window.h"

namespace nivalune {
namespace {

// Must differ from the id of a real finger, or the two could be taken for one touch.
constexpr std::int64_t kMouseFinger = -1;

struct Binding {
  int code;
  Key key;
};

// Several codes may share a key, as both enter keys do. These are key codes, so letters follow the
// keyboard layout and not the place of the key.
constexpr Binding kKeys[] = {
    {SDLK_SPACE, Key::kSpace},
    {SDLK_RETURN, Key::kReturn},
    {SDLK_KP_ENTER, Key::kReturn},
    {SDLK_ESCAPE, Key::kEscape},
    {SDLK_AC_BACK, Key::kEscape},
    {SDLK_RIGHT, Key::kRightArrow},
    {SDLK_DOWN, Key::kDownArrow},
    {SDLK_a, Key::kA},
    {SDLK_s, Key::kS},
    {SDLK_x, Key::kX},
    {SDLK_z, Key::kZ},
};
constexpr Binding kMouseButtons[] = {
    {SDL_BUTTON_LEFT, Key::kMouse0},
    {SDL_BUTTON_RIGHT, Key::kMouse1},
    {SDL_BUTTON_MIDDLE, Key::kMouse2},
};
constexpr Binding kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::kXboxA},
    {SDL_CONTROLLER_BUTTON_B, Key::kXboxB},
    {SDL_CONTROLLER_BUTTON_X, Key::kXboxX},
    {SDL_CONTROLLER_BUTTON_Y, Key::kXboxY},
};

// A code without a binding is dropped. The state tells press from release, so one call serves both
// events.
void Push(Input& input, std::span<const Binding> bindings, int code, int state) {
  for (const Binding& binding : bindings) {
    if (binding.code == code) input.PushKey(binding.key, state == SDL_PRESSED);
  }
}

}  // namespace

EventPump::EventPump(Window& window, Input& input, bool mouseIsFinger)
    : window_(window), input_(input), mouseIsFinger_(mouseIsFinger) {
  // The game is playable without gamepads, so a failure here is none. Those that are plugged in
  // already are announced like any that come later.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // Or an input method would take the letter keys.
  SDL_StopTextInput();
}

EventPump::~EventPump() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

void EventPump::Pump() {
  // Given null, SDL leaves the event in the queue for the loop below. The flag is read once,
  // before the loop, so a pause that begins in this call lets the caller see it before the next
  // call sleeps.
  if (paused_) SDL_WaitEvent(nullptr);
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quitAsked_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      paused_ = event.type == SDL_APP_WILLENTERBACKGROUND;
      break;
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_MOUSEMOTION: {
      const Vec2 position = window_.PointToScreen(event.motion.x, event.motion.y);
      input_.PushMouseMove(position);
      // The state holds the buttons that are down during the move. A finger has no hovering, so it
      // moves only while the left one is held.
      if (event.motion.state & SDL_BUTTON_LMASK) {
        MoveMouseFinger(event.motion.which, TouchPhase::kMoved, position);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event);
    case SDL_MOUSEWHEEL:
      return input_.PushWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return HandleFinger(event, TouchPhase::kBegan);
    case SDL_FINGERMOTION:
      return HandleFinger(event, TouchPhase::kMoved);
    case SDL_FINGERUP:
      return HandleFinger(event, TouchPhase::kEnded);
    case SDL_CONTROLLERDEVICEADDED:
      // A controller sends no button events until it is opened. Here `which` is a device index,
      // but at removal it is an instance id, hence the lookup there.
      SDL_GameControllerOpen(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return Push(input_, kPadButtons, event.cbutton.button, event.cbutton.state);
  }
}

void EventPump::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      paused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A window beside another is still watched; a full screen behind another is not.
      if (window_.fullScreen()) paused_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // There is one flag for every cause, so any of these events ends a pause, whatever began it.
      paused_ = false;
      break;
  }
}

void EventPump::HandleKey(const SDL_Event& event) {
  // A held key counts as one press.
  if (event.key.repeat) return;
  const SDL_Keysym& key = event.key.keysym;
  const bool switchesScreen = key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && key.mod & KMOD_ALT);
  // Only the press is taken. The release goes on to Push, so a Return that was down before Alt is
  // still let go.
  if (switchesScreen && event.key.state == SDL_PRESSED) return window_.ToggleFullScreen();
  Push(input_, kKeys, key.sym, event.key.state);
}

void EventPump::HandleMouseButton(const SDL_Event& event) {
  const SDL_MouseButtonEvent& button = event.button;
  const Vec2 position = window_.PointToScreen(button.x, button.y);
  // The position goes in before the button, so that the click is preceded by the place where it
  // happened.
  input_.PushMouseMove(position);
  if (button.button == SDL_BUTTON_LEFT) {
    const bool down = button.state == SDL_PRESSED;
    MoveMouseFinger(button.which, down ? TouchPhase::kBegan : TouchPhase::kEnded, position);
  }
  Push(input_, kMouseButtons, button.button, button.state);
}

void EventPump::HandleFinger(const SDL_Event& event, TouchPhase phase) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A touch pad reports fingers too, but they are not on the picture.
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(finger.touchId);
  if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
    return;
  }
  // SDL gives a finger's place as fractions of the window, not in its pixels as for the mouse.
  input_.PushTouch(finger.fingerId, phase, window_.FractionToScreen({finger.x, finger.y}));
}

// The main loop asks for this when the platform is a phone, so that a mouse can stand in for
// touch.
void EventPump::MoveMouseFinger(std::uint32_t mouse, TouchPhase phase, Vec2 position) {
  // SDL makes a mouse of the first real finger, which must not become a second one.
  if (mouseIsFinger_ && mouse != SDL_TOUCH_MOUSEID) input_.PushTouch(kMouseFinger, phase, position);
}

}  // namespace nivalune
