#include "content/audio/AudioPack.h"

#include "core/ConstClass.h"
#include "engine/Assets.h"
#include "engine/Audio.h"

namespace content {

// The pack "AudioSource": one template for the music player, one for every other player.
void RegisterAudioTemplates(engine::Assets& assets) {
  for (const char* name : {"Audio_BackGround", "Audio_Shot"}) {
    assets.RegisterTemplate(ResourceName::AUDIO_PACK, name, [name](engine::Node& parent) {
      engine::Node* n = engine::Node::Create(parent.GetWorld(), name, &parent);
      n->AddComponent<engine::AudioSource>();
      return n;
    });
  }
}

void RegisterAudioPack(engine::World&, engine::Assets& assets) {
  RegisterAudioTemplates(assets);
}

}  // namespace content
