// The two scenes of the game and the window templates they share.
#pragma once

#include <functional>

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

class Daily_card;
struct Color;
// The case of the day's card: the date, its verdict, the streak and the last 30 days.
Daily_card& build_daily_card(Node& parent, Color deact);

class Wiki;
// The rules book, hidden until opened; `more_contents` adds to its contents page.
Wiki& build_wiki(Node& canvas, std::function<void(Node& contents)> more_contents = {});
