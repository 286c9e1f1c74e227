#include "content/Content.h"
#include "engine/Assets.h"
#include "engine/Audio.h"

namespace content {

// The pack "AudioSource": one template for the music player, one for every other player.
void RegisterAudioTemplates(engine::Assets& assets) {
  for (const char* name : {"Audio_BackGround", "Audio_Shot"}) {
    assets.RegisterTemplate("AudioSource", name, [name](engine::Node& parent) {
      engine::Node* n = engine::Node::Create(parent.GetWorld(), name, &parent);
      n->AddComponent<engine::AudioSource>();
      return n;
    });
  }
}

}  // namespace content
