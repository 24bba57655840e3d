/*
 * Declares the chat scene's entry point and the two builders that its source files share.
 */
#pragma once

namespace nivalune {

class ChatController;
class Object;
class TerminalShow;
struct ChatBox;

void BuildChatScene(Object& scene);

// Its pieces.
float BuildChatBox(Object& object, const ChatBox& box, ChatController& chat);
TerminalShow& AddTerminalShow(Object& canvas);

}  // namespace nivalune
