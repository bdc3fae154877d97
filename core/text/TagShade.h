#pragma once
// The shade a colour set inside a text is drawn in. The tags of the game's texts name bright
// colours ("red", "green", the price red #DE3163) that read poorly both on the light panels and
// on the buttons: inside a dark text (on a light ground) each is drawn in a darker shade of
// itself, inside a light text (on a button) in a pale one, both reading at 4.5:1 there. Other
// colours stay as they are.
// The scene root gives it to the scene (platform::scene::Scene::SetRunShade).
#include "platform/scene/Types.h"

platform::scene::Color TagShade(platform::scene::Color tagged, platform::scene::Color widget);
