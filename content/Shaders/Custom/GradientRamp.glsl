// A gradient across the object's rectangle, over a texture. At angle 0 it runs from left to right.
uniform sampler2D _MainTex;
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform float _Angle;

vec4 Shade() {
  vec2 place = v_box.xy / v_box.zw;
  vec2 way = vec2(cos(radians(_Angle)), sin(radians(_Angle)));
  float along = dot(place - 0.5, way) / (abs(way.x) + abs(way.y)) + 0.5;
  return Picture() * texture(_MainTex, vec2(place.x, 1.0 - place.y)) * mix(_Color1, _Color2, along);
}
