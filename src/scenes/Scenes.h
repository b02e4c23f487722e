// The two scenes of the game and the window templates they share.
#pragma once

class Engine;
class Scene;
class Node;
class Data;

void register_scenes(Engine& engine);

void build_main(Scene& scene);
void build_game(Scene& scene);

// Shared by both scenes.
Data& add_data(Scene& scene, int scene_num, Node& canvas);
Node& info_win_template(Node& parent);
Node& sound_switches(Node& parent);  // the music and sound-effects switches, stored

class Wiki;
Wiki& build_wiki(Node& canvas);  // the rules book, hidden until opened
